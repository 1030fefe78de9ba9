import QtQuick
import QtQuick3D
import Starstead

// The intake, which the planet turns to the sea, and the skimmer of the first basin.
RegionExtras {
    id: extras

    Prop {
        mesh: "Parts/Intake"
    }
    // The basin does not turn with the intake.
    Node {
        rotation: extras.rotation.conjugated()

        SpinningProp {
            position: Qt.vector3d(-2.6, 1.75, -3.2)
            mesh: "Parts/Skimmer"
            speed: 1 / (extras.timeOrb ? 2.5 : 8)
        }
    }
}
