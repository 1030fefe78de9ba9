import QtQuick
import Starstead

// The mesh's own colours and alpha.
BlendedMaterial {
    property real greyness: 0

    fragmentShader: shader("Color.frag")
    vertexShader: shader("Baked.vert")
}
