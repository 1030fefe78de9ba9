import QtQuick
import QtQuick3D
import Starstead

// A node that shows one model.
Node {
    readonly property alias renderer: renderer
    property alias mesh: renderer.mesh
    property alias material: renderer.material
    property alias color: renderer.color

    MeshRenderer {
        id: renderer
        material: "Materials/Lit"
    }
}
