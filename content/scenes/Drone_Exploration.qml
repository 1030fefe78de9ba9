import QtQuick
import Starstead

// The drone that circles over a region and scans it.
RegionExtras {
    id: extras

    SpinningProp {
        speed: 0.16 * extras.pace

        Prop {
            position: Qt.vector3d(4, 9.5, 0)
            eulerRotation: Qt.vector3d(8, 180, 0)
            mesh: "Parts/Drone"
        }
        Prop {
            position: Qt.vector3d(4, 9.5, 0)
            mesh: "Parts/ScanBeam"
            material: "Materials/Transparent"
        }
    }
}
