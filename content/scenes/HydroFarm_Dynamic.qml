import QtQuick
import Starstead

// A sprinkler that travels along the open beds.
RegionExtras {
    id: extras

    Animator {
        initial: "Water"
        speed: extras.timeOrb ? 3 : 1

        AnimationClip {
            name: "Water"
            duration: 9
            loop: true
            AnimationTrack {
                target: sprinkler
                property: "x"
                values: [-5.2, 1.4, -5.2]
            }
        }
    }

    Prop {
        id: sprinkler
        y: 0.7
        z: -3.15
        opacity: extras.working ? 1 : 0
        mesh: "Parts/Sprinkler"
    }
}
