import QtQuick
import QtQuick3D
import Starstead

// A lit model that turns slowly about its y axis.
Node {
    property alias mesh: renderer.mesh
    property alias material: renderer.material
    property alias period: spin.duration
    readonly property alias renderer: renderer

    MeshRenderer {
        id: renderer
        material: "Materials/Lit"
    }
    TweenRotation {
        id: spin
        to: Qt.vector3d(0, 360, 0)
        duration: 60
        style: Tween.Loop
        autoPlay: true
    }
}
