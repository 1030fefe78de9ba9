import QtQuick
import QtQuick3D
import Starstead

// Showers in front of the planet camera.
Node {
    position: Qt.vector3d(-4, 24, 48)

    RainControl { m_RainParticle: drops }
    ParticleSystem {
        id: drops
        material: "Materials/Soft"; color: "#b0e4f2ff"; life: 0.95; size: 0.1; stretch: 22
        box: Qt.vector3d(36, 4, 16); velocity: Qt.vector3d(9, -58, 0)
    }
}
