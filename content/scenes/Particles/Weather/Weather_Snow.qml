import QtQuick
import QtQuick3D
import Starstead

// Snow in front of the planet camera.
Node {
    position: Qt.vector3d(-4, 20, 48)

    Weather {
        m_Weather: flakes
    }
    ParticleSystem {
        id: flakes
        material: "Materials/Soft"
        rate: 42
        life: 8
        size: 0.3
        variation: 0.45
        box: Qt.vector3d(36, 6, 16)
        velocity: Qt.vector3d(1, -5.5, 0)
        spread: Qt.vector3d(1.4, 1.4, 1)
    }
}
