import QtQuick
import QtQuick3D
import Starstead

// The ship flies along its z axis and steers about its x axis, which points at the camera.
Node {
    ColonyShip {
        m_VisibleModelHolder: holder
        m_ColonyShipAnimator: animator
        m_JumpInEffet: jumpIn
        m_JumpOutEffet: jumpOut
    }

    Animator {
        id: animator

        AnimationClip {
            name: "Hide"
            duration: 0.01

            AnimationTrack {
                target: warp
                property: "opacity"
                values: [0, 0]
            }
            AnimationTrack {
                target: warp
                property: "scale"
                values: [0.001, 0.001]
            }
        }
        AnimationClip {
            name: "WarpIn"
            duration: 1.2

            AnimationTrack {
                target: warp
                property: "opacity"
                values: [1, 1]
            }
            AnimationTrack {
                target: warp
                property: "z"
                values: [-1.5, 0]
                easing: Easing.OutCubic
            }
            AnimationTrack {
                target: warp
                property: "scale"
                values: [Qt.vector3d(0.1, 0.1, 2.5), Qt.vector3d(1, 1, 1)]
                easing: Easing.OutCubic
            }
        }
        AnimationClip {
            name: "WarpOut"
            duration: 0.6
            next: "Hide"

            AnimationTrack {
                target: warp
                property: "z"
                values: [0, 7]
                easing: Easing.InCubic
            }
            AnimationTrack {
                target: warp
                property: "scale"
                values: [Qt.vector3d(1, 1, 1), Qt.vector3d(0.05, 0.05, 2)]
                easing: Easing.InCubic
            }
        }
    }

    Node {
        id: warp
        // Above the lanes and rings.
        x: 1

        Node {
            id: holder
            eulerRotation.z: -90
            scale: Qt.vector3d(0.72, 0.72, 0.72)
        }
    }

    WarpRift {
        id: jumpIn
        flashAt: 3.25
    }
    WarpRift {
        id: jumpOut
        z: 7
        flashAt: 2.1
    }
}
