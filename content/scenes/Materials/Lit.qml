import QtQuick
import Starstead

// Solid and lit as it is drawn, for models that turn.
MeshMaterial {
    property real ambient: 1
    property vector3d tint: Qt.vector3d(1, 1, 1)

    fragmentShader: shader("Opaque.frag")
    vertexShader: shader("Lit.vert")
}
