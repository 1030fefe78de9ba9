import QtQuick
import Starstead

// Penguins that slide round the frozen lake.
RegionExtras {
    id: extras

    SpinningProp {
        y: -0.5
        speed: 0.05 * extras.pace

        Prop {
            x: 3.6
            eulerRotation.y: 180
            mesh: "Parts/Penguin"
        }
        Prop {
            x: 3.2
            z: 1.7
            eulerRotation.y: 150
            scale: Qt.vector3d(0.7, 0.7, 0.7)
            mesh: "Parts/Penguin"
        }
    }
}
