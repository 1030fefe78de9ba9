import QtQuick
import QtQuick3D
import Starstead

// A tear in space that opens whenever it is activated, and flashes as the ship goes through.
Node {
    id: rift

    property real flashAt: 1

    visible: false

    Animator {
        initial: "Open"
        restartOnEnable: true

        AnimationClip {
            name: "Open"
            duration: rift.flashAt + 1.2

            AnimationTrack {
                target: vortex
                property: "scale"
                values: [0.01, 1, 1.25, 0.01]
                times: [0, rift.flashAt * 0.7, rift.flashAt, rift.flashAt + 1.2]
            }
            AnimationTrack {
                target: flash
                property: "opacity"
                values: [0, 0, 1, 0]
                times: [0, rift.flashAt - 0.15, rift.flashAt, rift.flashAt + 0.7]
            }
        }
    }

    // The ship's x axis points at the camera.
    Node {
        eulerRotation.y: -90

        Node {
            id: vortex

            FlatDisc {
                z: 0.3
                radius: 3.6
                color: "#7fe3ff"
                material: "Materials/Space/Swirl"
                shaderData: Qt.vector4d(0.5, 0, 0, 0)
            }
        }
        FlatDisc {
            id: flash
            z: -2
            radius: 9
            color: "#d8f4ff"
        }
        Node {
            eulerRotation.x: 90

            ParticleSystem {
                rate: 26
                duration: rift.flashAt - 0.4
                life: 0.7
                radius: 7
                outward: -9
                size: 0.3
                stretch: 5
                color: "#9fe8ff"
            }
            ParticleSystem {
                burst: 40
                delay: rift.flashAt
                life: 1
                outward: 15
                drag: 2
                size: 0.35
                stretch: 4
                variation: 0.5
                color: "#d8f4ff"
            }
        }
    }
}
