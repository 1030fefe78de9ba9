import QtQuick
import Starstead

// The surface of a planet; each climate sets its colours.
MeshMaterial {
    property color deeps
    property color shallows
    property color coast
    property color lowland
    property color highland
    property color clouds: "white"
    property color air
    // The rest are shares from 0 to 1. A molten sea shines in the dark.
    property real seaLevel: 0.5
    property real caps: 0
    property real cloudiness: 0.5
    property real molten: 0

    vertexShader: shader("space/Planet.vert")
    fragmentShader: shader("space/Planet.frag")
}
