import QtQuick
import Starstead

ShipModel {
    mesh: "Ships/Nova"

    ShipNozzle {
        x: -0.75
        z: -3.05
        size: 0.8
    }
    ShipNozzle {
        x: 0
        z: -3.5
        size: 1.3
    }
    ShipNozzle {
        x: 0.75
        z: -3.05
        size: 0.8
    }
}
