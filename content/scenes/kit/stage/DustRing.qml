import QtQuick
import Starstead

// Dust that rolls outwards over the ground, once.
ParticleSystem {
    mesh: "Shapes/Puff"
    material: "Materials/Smoke"
    color: "#b8f5ecd8"
    burst: 30
    life: 1.3
    size: 2.4
    growth: 2
    radius: 5
    outward: 13
    drag: 2.6
    velocity: Qt.vector3d(0, 2.5, 0)
    spread: Qt.vector3d(1, 2, 1)
}
