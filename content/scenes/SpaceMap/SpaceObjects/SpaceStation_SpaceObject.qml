import QtQuick
import QtQuick3D
import Starstead

// The model is added by sector.
Node {
    SpaceStation {
        m_SpaceObjModelRef: pivot
        m_RotationPivot: pivot
        m_SphereCollider: collider
    }
    SphereCollider {
        id: collider
        radius: 8
    }
    Node {
        id: pivot
        eulerRotation: Qt.vector3d(-52, 0, -14)
        scale: Qt.vector3d(1.1, 1.1, 1.1)
    }
}
