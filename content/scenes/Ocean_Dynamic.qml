import QtQuick
import QtQuick3D
import Starstead

// A fish that jumps once whenever it is switched on.
Node {
    Animator {
        initial: "Jump"
        restartOnEnable: true

        AnimationClip {
            name: "Jump"
            duration: 1.2
            AnimationTrack {
                target: arc
                property: "eulerRotation.x"
                values: [-110, 130]
                easing: Easing.Linear
            }
        }
    }

    Node {
        id: arc
        y: -2

        Prop {
            y: 4.4
            mesh: "Parts/Fish"
        }
    }
    Node {
        z: -4
        Splash {
            delay: 0.15
        }
    }
    Node {
        z: 4
        Splash {
            delay: 0.9
        }
    }

    component Splash: ParticleSystem {
        material: "Materials/Soft"
        burst: 12
        life: 0.6
        size: 0.8
        outward: 2.5
        velocity: Qt.vector3d(0, 5, 0)
        acceleration: Qt.vector3d(0, -18, 0)
    }
}
