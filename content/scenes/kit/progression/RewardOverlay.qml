import QtQuick
import QtQuick.Layouts
import Starstead

// Presents gained rewards over the HUD. It is shown only while a presentation runs. The screen reader
// announces each gain, so it is not to read the labels as well.
Item {
    id: overlay

    component Showcase: Item {
        readonly property real spriteSize: Display.height / (Display.portrait ? 5 : 3)

        anchors.fill: parent
        visible: false

        RewardShowcase {
            m_Amount: amount
            m_AmountFade: amountFade
            m_AmountScale: amountScale
            m_CenterSprite: center
            m_Explosion: burst
            m_FloatingMoveTween: flight
            m_FloatingSprite: floating
            m_FloatingTweens: [shrink, vanish]
            m_InitialScale: entry
            m_Pop: pop
            m_Pulse: pulse
            m_SpriteFade: fade
        }
        SparkBurst {
            id: burst

            anchors.centerIn: parent
            reach: 1.5 * center.size
        }
        Sprite {
            id: center

            anchors.centerIn: parent
            size: parent.spriteSize

            PopIn {
                id: entry

                autoPlay: false
            }
            Bump {
                id: pop

                duration: Theme.slideSeconds
                from: 1.15
            }
            TweenScale {
                id: pulse

                duration: 0.5
                easing.type: Easing.InOutSine
                from: 1
                style: Tween.PingPong
                to: 1.15
            }
            FadeIn {
                id: fade

                autoPlay: false
            }
        }
        Title {
            id: amount

            align: Text.AlignHCenter
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: center.bottom
            anchors.topMargin: Theme.margin
            outline: true
            reader.enabled: false
            size: Theme.displaySize
            width: parent.width - 2 * Theme.margin

            PopIn {
                id: amountScale

                autoPlay: false
            }
            FadeIn {
                id: amountFade

                autoPlay: false
            }
        }
        Sprite {
            id: floating

            anchors.centerIn: parent
            size: Theme.hugeIcon

            TweenPosition {
                id: flight

                duration: 0.25
            }
            TweenScale {
                id: shrink

                duration: 0.25
                from: 1
                to: 0.4
            }
            TweenAlpha {
                id: vanish

                duration: 0.4
                easing.type: Easing.InQuint
                from: 1
                to: 0
            }
        }
    }

    anchors.fill: parent
    visible: false

    ItemUseAnimations {
        id: animations

        m_BackgroundTween: dimming
        m_CashContainer: cash
        m_CurrentLabel: level
        m_EnergyCellContainer: cells
        m_LevelUpShakeTween: jolt
        m_RewardButton: boxButton
        m_RewardContainer: box
        m_RewardGlow: glow
        m_ScaleXPLabel: bonusScale
        m_XPBonusLabel: bonus
        m_XPContainer: experience
        m_XPContainerAlphaTween: experienceFade
        m_XPProgressbar: bar
    }
    Blocker {
        Rectangle {
            anchors.fill: parent
            color: Qt.darker(Theme.ground)
        }
        FadeIn {
            id: dimming

            autoPlay: false
        }
    }
    RewardRays {
        id: glow

        size: 3 * box.spriteSize
        visible: false
    }
    Showcase {
        id: cash
    }
    Showcase {
        id: cells
    }
    Showcase {
        id: box
    }
    Button {
        id: boxButton

        anchors.fill: parent
        objectName: "CargoBox"
        reader.enabled: false
        visible: false

        onClicked: animations.RewardTapped()

        Heading {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 0.8 * box.spriteSize
            key: "@I_TapToOpen"
            outline: true
            reader.enabled: false
        }
    }
    OutlinedCard {
        id: experience

        anchors.centerIn: parent
        padding: Theme.wide
        spacing: Theme.radius
        visible: false
        width: Math.min(parent.width - 2 * Theme.margin, 400)

        data: [
            FadeIn {
                id: experienceFade

                autoPlay: false
            },
            Jolt {
                id: jolt
            }
        ]

        Sprite {
            Layout.alignment: Qt.AlignHCenter
            name: "XP_icon"
            size: Theme.hugeIcon
        }
        Title {
            id: bonus

            Layout.alignment: Qt.AlignHCenter
            ink: Theme.experience
            reader.enabled: false
            size: Theme.displaySize

            PopIn {
                id: bonusScale

                autoPlay: false
            }
        }
        ProgressBar {
            id: bar

            fill: Theme.experience
            implicitHeight: Theme.margin
        }
        Heading {
            id: level

            Layout.alignment: Qt.AlignHCenter
            reader.enabled: false
        }
    }
}
