import QtQuick
import Starstead

// Solid and lit as it is drawn, for models that turn.
MeshMaterial {
    property real ambient: 1

    fragmentShader: shader("Opaque.frag")
    vertexShader: shader("Lit.vert")
}
