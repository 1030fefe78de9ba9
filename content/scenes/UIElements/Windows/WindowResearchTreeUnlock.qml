import QtQuick
import Starstead

// It has no frame: it comes and goes through black, over its own backdrop.
Item {
    anchors.fill: parent

    AccessibleUIGroupRoot {
        m_PopUp: true
    }
    ResearchUnlockWindow {
        id: unlock

        m_BlackBackground: black
        m_CloseButton: collect
        m_FadeInTween: toBlack
        m_FadeOutTween: fromBlack
        m_IconOpenAnim: [swell, tremble, fade]
        m_MainContainer: main
        m_RewardIcon: container
        m_RewardTextArea: textArea
        m_RewardTextLabel: rewardText
        m_ScaleLoop: pulse
        m_TapHint: hint
        m_UnlockRewardSprite: reward
    }
    Blocker {
    }
    Item {
        id: main

        readonly property real columnWidth: Math.min(width - 2 * Theme.margin, 400)

        anchors.fill: parent

        Button {
            id: container

            anchors.centerIn: parent
            height: width
            objectName: "ResearchContainer"
            reader.key: "@R_Container"
            width: 2.5 * Theme.hugeIcon

            onClicked: unlock.IconClicked()
        }
        Sprite {
            anchors.fill: container
            name: "research_container"
            visible: container.visible

            TweenScale {
                id: pulse

                duration: 0.6
                easing.type: Easing.InOutSine
                from: 1
                style: Tween.PingPong
                to: 1.1
            }
            TweenScale {
                id: swell

                duration: 2
                easing.type: Easing.InQuad
                from: 1
                to: 1.5
            }
            Tremble {
                id: tremble
            }
            TweenAlpha {
                id: fade

                duration: 2
                easing.type: Easing.InQuint
                from: 1
                to: 0
            }
        }
        Sprite {
            id: reward

            anchors.centerIn: parent
            size: 0.8 * container.width

            PopIn {
            }
        }
        Label {
            id: hint

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: container.bottom
            anchors.topMargin: Theme.wide
            ink: Theme.muted
            key: "@R_TapToOpen"
        }
        OutlinedCard {
            id: textArea

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: container.bottom
            width: main.columnWidth

            data: PopIn {
            }

            CenteredText {
                id: rewardText

                bold: true
                size: Theme.headingSize
            }
        }
        PrimaryButton {
            id: collect

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: textArea.bottom
            anchors.topMargin: Theme.margin
            key: "@R_Collect"
            width: main.columnWidth

            onClicked: unlock.OnBackButton()
        }
    }
    Blocker {
        id: black

        opacity: 0

        Rectangle {
            anchors.fill: parent
            color: Theme.ground
        }
        TweenAlpha {
            id: toBlack

            duration: 2 * Theme.slideSeconds

            onFinished: unlock.FadeOutComplete()
        }
        TweenAlpha {
            id: fromBlack

            duration: 2 * Theme.slideSeconds
            from: 1
            to: 0

            onFinished: unlock.FadeInComplete()
        }
    }
}
