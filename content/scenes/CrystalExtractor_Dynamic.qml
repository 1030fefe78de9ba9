import QtQuick
import QtQuick3D
import Starstead

// Splinters of light where the cutters meet the crystal.
RegionExtras {
    id: extras

    Node {
        position: Qt.vector3d(0.8, 6, 0.8)

        ParticleSystem {
            emitting: extras.working
            playbackSpeed: extras.particlePace
            color: "#d9a8ff"
            rate: 12
            life: 0.9
            size: 1.5
            growth: 0.3
            radius: 1
            outward: 3
            velocity: Qt.vector3d(0, 3, 0)
            acceleration: Qt.vector3d(0, -7, 0)
        }
    }
}
