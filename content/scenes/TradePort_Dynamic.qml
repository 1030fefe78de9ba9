import QtQuick
import QtQuick3D
import Starstead

// The freighter waits on its pad, leaves on "Liftoff", and another one comes down.
RegionExtras {
    id: extras

    Animator {
        speed: extras.pace

        AnimationClip {
            name: "Liftoff"
            duration: 7
            next: "Return"
            onStarted: {
                exhaust.Play();
                dust.Play();
            }
            AnimationTrack {
                target: ship
                property: "y"
                times: [0.4, 4.5]
                values: [0, 240]
                easing: Easing.InCubic
            }
        }
        AnimationClip {
            name: "Return"
            duration: 5
            AnimationTrack {
                target: ship
                property: "y"
                values: [240, 0]
                easing: Easing.OutCubic
            }
        }
    }

    Node {
        position: Qt.vector3d(-1.2, 1.3, -1.2)

        DustRing {
            id: dust
            emitting: false
            burst: 0
            rate: 24
            duration: 1.8
            radius: 2
            color: "#e6ffffff"
        }

        Prop {
            id: ship
            mesh: "Parts/Freighter"

            ParticleSystem {
                id: exhaust
                emitting: false
                duration: 11.6
                playbackSpeed: extras.pace
                color: "#ffd9a0"
                endTint: "#ff4a10"
                rate: 60
                life: 0.4
                size: 3.4
                growth: 0.4
                stretch: 1.6
                velocity: Qt.vector3d(0, -22, 0)
                spread: Qt.vector3d(2, 2, 2)
            }
        }
    }
}
