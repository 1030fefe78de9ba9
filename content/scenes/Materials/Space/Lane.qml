import QtQuick
import Starstead

// A lane that the ship can fly.
BlendedMaterial {
    property color tint: "#5fd2ee"
    property real dashed: 0

    fragmentShader: shader("space/Lane.frag")
}
