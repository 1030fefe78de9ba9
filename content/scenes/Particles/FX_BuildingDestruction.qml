import QtQuick
import QtQuick3D
import Starstead

// A building collapses.
Node {
    TimedDestruction {
        m_DestructionTime: 2.6
    }
    DustRing {
    }
    DustRing {
        color: "#f08c8c96"
        burst: 22
        life: 1.8
        size: 4
        radius: 0
        box: Qt.vector3d(5, 2, 5)
        outward: 3
        velocity: Qt.vector3d(0, 12, 0)
    }
    ParticleSystem {
        mesh: "Shapes/Cube"
        material: "Materials/Smoke"
        color: "#aab4c4"
        burst: 26
        life: 1.2
        size: 1
        radius: 3
        outward: 8
        velocity: Qt.vector3d(0, 18, 0)
        spread: Qt.vector3d(3, 7, 3)
        acceleration: Qt.vector3d(0, -36, 0)
    }
}
