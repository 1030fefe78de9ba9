import QtQuick
import Starstead

// Lit like any turning model, but in less light, so that it stays in the background.
MeshMaterial {
    property real ambient: 0.5
    property vector3d tint: Qt.vector3d(1, 1, 1)

    fragmentShader: shader("Opaque.frag")
    vertexShader: shader("Lit.vert")
}
