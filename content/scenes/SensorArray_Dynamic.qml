import QtQuick
import Starstead

// The pulse that the array sends over the land.
RegionExtras {
    id: extras

    Animator {
        initial: "Pulse"
        speed: extras.pace

        AnimationClip {
            name: "Pulse"
            duration: 3
            loop: true
            AnimationTrack {
                target: ring
                property: "scale"
                values: [6, 24]
                easing: Easing.OutQuad
            }
            AnimationTrack {
                target: ring
                property: "opacity"
                values: [0.8, 0]
            }
        }
    }

    Prop {
        id: ring
        y: 0.6
        mesh: "Shapes/Ring"
        material: "Materials/Transparent"
        color: "#5ce6ff"
    }
}
