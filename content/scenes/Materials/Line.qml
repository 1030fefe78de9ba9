import QtQuick
import Starstead

// A glowing band, for lines and trails.
BlendedMaterial {
    property real dashed: 0

    order: 15
    fragmentShader: shader("Line.frag")
}
