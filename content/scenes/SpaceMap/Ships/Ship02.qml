import QtQuick
import Starstead

ShipModel {
    mesh: "Ships/Orion"

    ShipNozzle {
        x: -1.3
        z: -3.3
        size: 1.2
    }
    ShipNozzle {
        x: 1.3
        z: -3.3
        size: 1.2
    }
}
