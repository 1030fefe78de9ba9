import QtQuick
import QtQuick3D
import Starstead

// A round thing drawn by a material on a quad in the map plane: a ring, a glow or a vortex.
Node {
    property real radius: 1
    property alias material: quad.material
    property alias color: quad.color
    property alias shaderData: quad.shaderData
    property alias billboard: quad.billboard

    scale: Qt.vector3d(2 * radius, 2 * radius, 1)

    MeshRenderer {
        id: quad
        mesh: "Shapes/Quad"
        material: "Materials/Glow"
    }
}
