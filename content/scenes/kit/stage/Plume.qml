import QtQuick
import Starstead

// Puffs that rise and drift with the wind.
ParticleSystem {
    mesh: "Shapes/Puff"
    material: "Materials/Smoke"
    color: "#e6ffffff"
    rate: 2.4
    life: 2.6
    size: 1.1
    growth: 2.8
    velocity: Qt.vector3d(0, 2, 0)
    spread: Qt.vector3d(0.4, 0.2, 0.4)
    acceleration: Qt.vector3d(0.4, 0, -0.3)
}
