import QtQuick
import Starstead

Item {
    id: root

    required property var owner

    anchors.fill: parent
    visible: false

    LevelUpBoxPage {
        id: page

        m_LevelRewardText: title
        m_OpenedBox: opened
        m_RewardAmountLabel: amount
        m_RewardLabelWiggleTween: tremble
        m_RewardSprite: reward
        m_UnopenedBox: box

        onFinished: root.owner.OnTabLevel()
    }
    RewardRays {
        size: 6 * Theme.hugeIcon
    }
    Title {
        id: title

        anchors.bottom: box.top
        anchors.bottomMargin: Theme.wide
        anchors.horizontalCenter: parent.horizontalCenter
        outline: true
        size: Theme.displaySize
    }
    Button {
        id: box

        anchors.centerIn: parent
        height: width
        objectName: "LevelUpBox"
        width: 2.25 * Theme.hugeIcon

        onClicked: page.RewardBoxTapped()

        Sprite {
            anchors.fill: parent
            name: "level_reward_box"

            TweenScale {
                autoPlay: true
                duration: 0.6
                easing.type: Easing.InOutSine
                from: 1
                style: Tween.PingPong
                to: 1.1
            }
            Tremble {
                id: tremble
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: Theme.margin
            key: "@I_TapToOpen"
        }
    }
    Item {
        id: opened

        anchors.fill: parent

        Sprite {
            id: reward

            anchors.centerIn: parent
            size: 0.8 * box.width

            PopIn {
            }
        }
        Title {
            id: amount

            align: Text.AlignHCenter
            anchors.top: reward.bottom
            anchors.topMargin: Theme.margin
            outline: true
            width: parent.width

            PopIn {
            }
        }
        PrimaryButton {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: amount.bottom
            anchors.topMargin: Theme.wide
            key: "@G_Great"
            width: 5 * Theme.touch

            onClicked: page.LevelRewardFinishedButton()
        }
    }
}
