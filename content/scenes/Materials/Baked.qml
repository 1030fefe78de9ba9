import QtQuick
import Starstead

// Solid, with the light that was baked into the mesh.
MeshMaterial {
    property real greyness: 0

    fragmentShader: shader("Opaque.frag")
    vertexShader: shader("Baked.vert")
}
