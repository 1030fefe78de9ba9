import QtQuick
import QtQuick3D
import Starstead

Node {
    AsteroidField {
        m_SpaceObjModelRef: model
        m_SphereCollider: collider
    }
    SphereCollider {
        id: collider
        radius: 8
    }
    Node {
        id: model
        eulerRotation.x: -60

        TurningModel {
            mesh: "Space/AsteroidField"
            period: 90
            scale: Qt.vector3d(1.1, 1.1, 1.1)
        }
    }
}
