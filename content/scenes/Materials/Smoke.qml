import QtQuick
import QtQuick3D
import Starstead

// Lit and see-through, for puffs of dust and steam.
BlendedMaterial {
    property real ambient: 1.2
    property vector3d tint: Qt.vector3d(1, 1, 1)

    order: 10
    cullMode: Material.BackFaceCulling
    fragmentShader: shader("Color.frag")
    vertexShader: shader("Lit.vert")
}
