import QtQuick
import QtQuick3D
import Starstead

// Lifts the selected region. Its first child shows the region's model and carries its pivot.
Node {
    Prop {
        id: lifted
        material: "Materials/Baked"
    }

    Animator {
        initial: "Select"

        AnimationClip {
            name: "Select"
            duration: 0.3
            AnimationTrack {
                target: lifted
                property: "y"
                values: [0, 2.2]
                easing: Easing.OutBack
            }
        }
        AnimationClip {
            name: "DeSelect"
            duration: 0.18
            AnimationTrack {
                target: lifted
                property: "y"
                values: [2.2, 0]
            }
        }
    }
}
