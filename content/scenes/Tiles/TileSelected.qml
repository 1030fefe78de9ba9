import QtQuick
import QtQuick3D
import Starstead

// The outline of the selected region.
Node {
    Animator {
        initial: "Pulse"

        AnimationClip {
            name: "Pulse"
            duration: 1.8
            loop: true
            AnimationTrack {
                target: outline
                property: "opacity"
                values: [1, 0.65, 1]
            }
        }
    }

    Prop {
        id: outline
        y: 0.12
        mesh: "Markers/Outline"
        material: "Materials/Transparent"
        color: "#8cf6ff"
    }
}
