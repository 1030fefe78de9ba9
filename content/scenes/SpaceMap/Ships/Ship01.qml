import QtQuick
import Starstead

ShipModel {
    mesh: "Ships/Galaxy"

    ShipNozzle {
        x: -2.1
        z: -2.5
        size: 1
    }
    ShipNozzle {
        x: 0
        z: -3.3
        size: 1.25
    }
    ShipNozzle {
        x: 2.1
        z: -2.5
        size: 1
    }
}
