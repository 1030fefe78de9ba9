import QtQuick
import QtQuick3D
import Starstead

// The beacon on the base when the mission is complete.
Node {
    Node {
        position: Qt.vector3d(0.26, 6.4, 0.67)

        ParticleSystem {
            color: "#4dff88"
            rate: 3
            life: 1.2
            size: 7
            growth: 1.5
        }
        ParticleSystem {
            color: "#9dffb8"
            rate: 10
            life: 1.8
            size: 1.3
            velocity: Qt.vector3d(0, 9, 0)
            spread: Qt.vector3d(2, 2, 2)
        }

        Prop {
            scale: Qt.vector3d(0.7, 30, 0.7)
            mesh: "Markers/Pillar"
            material: "Materials/Additive"
            color: "#4dff88"
        }
    }
}
