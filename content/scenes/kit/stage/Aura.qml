import QtQuick
import QtQuick3D
import Starstead

// Motes of light that rise round a building for as long as it exists.
Node {
    id: aura

    property color color

    ParticleSystem {
        color: aura.color
        rate: 16
        life: 2.4
        size: 2.3
        growth: 0.3
        radius: 7.6
        velocity: Qt.vector3d(0, 4, 0)
        spread: Qt.vector3d(0.4, 1.5, 0.4)
    }

    Prop {
        y: 0.1
        scale: Qt.vector3d(8.8, 3.2, 8.8)
        mesh: "Markers/Pillar"
        material: "Materials/Transparent"
        color: aura.color
    }
}
