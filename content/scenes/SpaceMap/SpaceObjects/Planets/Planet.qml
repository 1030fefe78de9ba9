import QtQuick
import QtQuick3D
import Starstead

// The model is added by climate.
Node {
    Planet {
        m_SphereCollider: collider
    }
    SphereCollider {
        id: collider
        radius: 8
    }
}
