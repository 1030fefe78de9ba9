import QtQuick
import Starstead

// A model that turns about one of its own axes.
Prop {
    id: prop

    // Turns a second.
    property alias speed: animator.speed
    property string axis: "y"

    Animator {
        id: animator
        initial: "Turn"

        AnimationClip {
            name: "Turn"
            loop: true
            AnimationTrack {
                target: prop
                property: "eulerRotation." + prop.axis
                values: [0, 360]
                easing: Easing.Linear
            }
        }
    }
}
