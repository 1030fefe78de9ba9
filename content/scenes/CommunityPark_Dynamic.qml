import QtQuick
import QtQuick3D
import Starstead

// The spray of the fountain.
RegionExtras {
    id: extras

    Node {
        y: 3.8

        ParticleSystem {
            material: "Materials/Soft"
            color: "#e0f8ff"
            playbackSpeed: extras.particlePace
            rate: 22
            life: 1
            size: 0.55
            outward: 1.8
            velocity: Qt.vector3d(0, 4, 0)
            acceleration: Qt.vector3d(0, -12, 0)
        }
    }
}
