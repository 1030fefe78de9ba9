import QtQuick
import QtQuick3D
import Starstead

// The winding wheel and an ore cart.
RegionExtras {
    id: extras

    Animator {
        initial: "Haul"
        speed: extras.workPace

        AnimationClip {
            name: "Haul"
            duration: 5
            loop: true
            AnimationTrack {
                target: cart
                property: "x"
                values: [-0.7, -0.7, -2.7, -2.7, -0.7]
            }
        }
    }

    SpinningProp {
        position: Qt.vector3d(2.4, 10.1, 2)
        mesh: "Parts/Wheel"
        axis: "z"
        speed: 0.4 * extras.workPace
    }
    Prop {
        id: cart
        y: 0.5
        z: -3.5
        mesh: "Parts/Cart"
    }
    Node {
        position: Qt.vector3d(5.3, 5.5, -1.2)
        Plume {
            emitting: extras.working && extras.level >= 2
            size: 0.8
            playbackSpeed: extras.particlePace
        }
    }
}
