import QtQuick
import QtQuick3D
import Starstead

// Smoke from one stack for each level.
RegionExtras {
    id: extras

    Node {
        position: Qt.vector3d(4.6, 9.6, 5.6)
        Plume {
            emitting: extras.working
            playbackSpeed: extras.particlePace
        }
    }
    Node {
        position: Qt.vector3d(1.8, 8.9, 5.6)
        Plume {
            emitting: extras.working && extras.level >= 2
            playbackSpeed: extras.particlePace
        }
    }
    Node {
        position: Qt.vector3d(-1, 8.2, 5.6)
        Plume {
            emitting: extras.working && extras.level >= 3
            playbackSpeed: extras.particlePace
        }
    }
}
