import QtQuick
import QtQuick3D
import Starstead

// The spark at the head of a growing link.
Node {
    ParticleSystem {
        color: "#5ad4ff"
        rate: 70
        duration: 0.9
        life: 0.6
        size: 3.4
        growth: 0.2
        spread: Qt.vector3d(4, 4, 4)
        worldSpace: true
    }
}
