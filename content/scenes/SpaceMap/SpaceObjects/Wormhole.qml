import QtQuick
import QtQuick3D
import Starstead

Node {
    Wormhole {
        m_SpaceObjModelRef: model
        m_SphereCollider: collider
    }
    SphereCollider {
        id: collider
        radius: 8
    }
    WormholeModel {
        id: model
        color: "#a56bff"
    }
}
