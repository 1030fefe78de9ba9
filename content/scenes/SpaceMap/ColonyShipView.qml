import QtQuick
import QtQuick3D
import Starstead

// The ship at its berth, with the station behind it.
Item {
    anchors.fill: parent
    // Below the backdrops of the shop and of a new ship.
    z: -2

    ColonyShipView {
        m_CameraPivot: pivot
        m_CameraTiltPivot: tiltPivot
        m_CameraTilting: tilting
        m_CameraDistance: distance
        m_ShipAttachPoint: berth
        m_HighlightMaterial: "Materials/Hologram"
        m_ZoomedInCameraDistance: -26
        m_ZoomedOutCameraDistance: -56
        m_SpaceStationRotationPivot: station
        m_SpaceStationMaterial: "Materials/Space/DistantHull"
    }

    Stage {
        Node {
            id: pivot
            eulerRotation.y: 140
            // Shrinks every move of the rig, so that the lowered camera keeps the ship in view.
            scale: Qt.vector3d(0.4, 0.4, 0.4)

            Node {
                id: tiltPivot

                Node {
                    id: tilting

                    Node {
                        id: distance

                        SceneCamera {
                            fieldOfView: Display.portrait ? 62 : 44
                        }
                        SkyCard {
                            first: "#173f78"
                            second: "#4b2470"
                            seed: 0.25
                            scale: Qt.vector3d(2400, 2400, 1)
                        }
                    }
                }
            }
        }

        Node {
            eulerRotation: Qt.vector3d(4, 0, 14)
            scale: Qt.vector3d(1.25, 1.25, 1.25)

            TweenPosition {
                to: Qt.vector3d(0, 0.25, 0)
                duration: 2.6
                style: Tween.PingPong
                easing.type: Easing.InOutSine
                autoPlay: true
            }
            Node {
                id: berth
            }
        }

        Node {
            y: -2.6

            MeshRenderer {
                mesh: "Space/Berth"
                material: "Materials/Lit"
            }
        }

        Node {
            id: station
            position: Qt.vector3d(44, 12, -84)
            eulerRotation: Qt.vector3d(20, 0, 12)
            scale: Qt.vector3d(5, 5, 5)
        }
    }
}
