import QtQuick
import QtQuick3D
import Starstead

// Something that the sensors have picked up: a question mark in a pulsing haze.
Node {
    FlatDisc {
        z: 1
        radius: 7
        color: "#584a78c8"
    }
    Node {
        TweenScale {
            from: 0.92
            to: 1.06
            duration: 1.6
            style: Tween.PingPong
            easing.type: Easing.InOutSine
            autoPlay: true
        }
        FlatDisc {
            radius: 4.4
            color: "#9090b4e8"
            material: "Materials/Space/Ring"
            shaderData: Qt.vector4d(0.025, 12, 0.02, 0)
        }
        MeshRenderer {
            mesh: "Space/QuestionMark"
            material: "Materials/Lit"
        }
    }
}
