import QtQuick
import Starstead

// The core of the artifact, which turns once it is active.
RegionExtras {
    id: extras

    SpinningProp {
        y: 5.6
        mesh: "Parts/RelicCore"
        speed: 0.25 * extras.workPace
    }
}
