import QtQuick
import Starstead

ShipModel {
    mesh: "Ships/Titan"

    ShipNozzle {
        x: -2.2
        z: -3.1
        size: 1.15
    }
    ShipNozzle {
        x: -0.6
        z: -3.4
        size: 1.15
    }
    ShipNozzle {
        x: 0.6
        z: -3.4
        size: 1.15
    }
    ShipNozzle {
        x: 2.2
        z: -3.1
        size: 1.15
    }
}
