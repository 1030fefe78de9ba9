import QtQuick
import Starstead

ShipModel {
    mesh: "Ships/Comet"

    ShipNozzle {
        x: -0.82
        z: -2.8
        size: 0.9
    }
    ShipNozzle {
        x: 0
        z: -3.5
        size: 1.5
    }
    ShipNozzle {
        x: 0.82
        z: -2.8
        size: 0.9
    }
}
