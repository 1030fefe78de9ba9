import QtQuick
import QtQuick3D
import Starstead

// A new ship as a blueprint on squared paper.
Item {
    anchors.fill: parent

    ShipUnlockBackground {
        m_HeaderText: header
        m_ShipNameText: name
        m_UnlockFX: sparks
        m_ShipAttachPoint: model
        m_BlueprintMaterial: "Materials/Hologram"
    }

    Stage {
        Node {
            z: Display.portrait ? -21 : -15

            SceneCamera {
                fieldOfView: 40
            }
            SkyCard {
                material: "Materials/Space/DraftingPaper"
            }
        }

        Node {
            eulerRotation.x: -40

            Node {
                id: model

                TweenScale {
                    duration: 0.5
                    easing.type: Easing.OutBack
                    autoPlay: true
                }
                TweenRotation {
                    from: Qt.vector3d(0, 120, 0)
                    to: Qt.vector3d(0, 480, 0)
                    duration: 14
                    style: Tween.Loop
                    autoPlay: true
                }
            }
        }

        Node {
            eulerRotation.x: 90

            ParticleSystem {
                id: sparks
                emitting: false
                burst: 70
                life: 1.4
                radius: 1
                outward: 11
                drag: 1.6
                size: 0.18
                stretch: 5
                variation: 0.6
                color: "#9fe8ff"
            }
        }
    }

    AnimatedText {
        id: header
        y: parent.height * 0.09
        width: parent.width
        stays: true
    }
    AnimatedText {
        id: name
        anchors.top: header.bottom
        width: parent.width
        stays: true
        size: Theme.displaySize
        ink: Theme.accent
    }
}
