import QtQuick
import QtQuick3D
import Starstead

// Showers in front of the planet camera.
Node {
    position: Qt.vector3d(-4, 24, 48)

    RainControl {
        m_RainParticle: drops
    }
    ParticleSystem {
        id: drops
        material: "Materials/Soft"
        color: "#c0c4dcf8"
        life: 0.95
        size: 0.15
        stretch: 16
        box: Qt.vector3d(Display.portrait ? 18 : 36, 4, 12)
        velocity: Qt.vector3d(9, -58, 0)
    }
}
