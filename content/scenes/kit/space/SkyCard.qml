import QtQuick
import QtQuick3D
import Starstead

// A backdrop that fills the view. Put it in the camera's node.
Node {
    id: sky

    property alias material: card.material
    property alias first: card.color
    property color second
    property real seed: 0
    property alias shaderData: card.shaderData

    z: 600
    scale: Qt.vector3d(1800, 1800, 1)

    MeshRenderer {
        id: card
        mesh: "Shapes/Quad"
        material: "Materials/Space/Sky"
        shaderData: Qt.vector4d(sky.second.r, sky.second.g, sky.second.b, sky.seed)
    }
}
