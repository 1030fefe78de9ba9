import QtQuick
import QtQuick3D
import Starstead

// The colony base comes down on its engines, hovers, and on "Finish" sets down.
Node {
    Animator {
        initial: "Descend"

        AnimationClip {
            name: "Descend"
            duration: 2.6
            AnimationTrack {
                target: lander
                property: "y"
                values: [120, 5]
                easing: Easing.OutCubic
            }
            AnimationTrack {
                target: lander
                property: "eulerRotation.y"
                values: [-100, 0]
                easing: Easing.OutCubic
            }
        }
        AnimationClip {
            name: "Finish"
            duration: 0.7
            next: "Landed"
            AnimationTrack {
                target: lander
                property: "y"
                values: [5, 0.35]
                easing: Easing.InQuad
            }
        }
        // By now the region shows the base itself.
        AnimationClip {
            name: "Landed"
            duration: 0.2
            onStarted: {
                downwash.Stop();
                exhaust.Stop();
                impact.Play();
                shake.Shake();
            }
            AnimationTrack {
                target: lander
                property: "opacity"
                times: [0, 0.15, 0.15]
                values: [1, 1, 0]
            }
        }
    }
    CameraShake {
        id: shake
        numberOfShakes: 5
        speed: 45
        rotationAmount: Qt.vector3d(0.6, 0.4, 0.3)
    }
    DustRing {
        id: downwash
        burst: 0
        rate: 26
        delay: 1.5
    }
    DustRing {
        id: impact
        emitting: false
        burst: 54
        radius: 8
        outward: 24
        life: 1.8
        size: 3.2
    }

    Prop {
        id: lander
        mesh: "Parts/Lander"

        ParticleSystem {
            id: exhaust
            color: "#ffd9a0"
            endTint: "#ff4a10"
            rate: 110
            life: 0.42
            size: 5
            growth: 0.4
            stretch: 1.8
            radius: 2.2
            velocity: Qt.vector3d(0, -34, 0)
            spread: Qt.vector3d(3, 4, 3)
        }
    }
}
