import QtQuick
import QtQuick3D
import Starstead

// Gas that rises from the vents.
RegionExtras {
    id: extras

    Node {
        position: Qt.vector3d(1.5, 2.8, 2)
        Plume {
            color: "#c0c4f560"
            size: 1.7
            playbackSpeed: extras.particlePace
        }
    }
    Node {
        position: Qt.vector3d(-4.4, 1.7, -1.6)
        Plume {
            color: "#c0c4f560"
            rate: 1.5
            life: 2
            playbackSpeed: extras.particlePace
        }
    }
}
