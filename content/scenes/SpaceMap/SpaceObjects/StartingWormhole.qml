import QtQuick
import QtQuick3D
import Starstead

// It has no collider: there is no way back.
Node {
    Wormhole {
        m_SpaceObjModelRef: model
    }
    WormholeModel {
        id: model
        color: "#2f9fe8"
        pull: -1
    }
}
