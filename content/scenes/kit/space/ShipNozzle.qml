import QtQuick
import QtQuick3D
import Starstead

// Where an engine glows and leaves its trail.
Node {
    id: nozzle

    property real size: 1

    TrailRenderer {
        width: 0.5 * nozzle.size
        color: "#6fd8ff"
    }
    FlatDisc {
        radius: 0.75 * nozzle.size
        billboard: true
        color: "#904fc8ff"
    }
}
