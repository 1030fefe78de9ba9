import QtQuick
import QtQuick.Layouts
import Starstead

GridLayout {
    id: tab

    required property var owner

    component Section: OutlinedCard {
        Layout.fillHeight: Display.landscape
        Layout.preferredWidth: 1
        padding: Theme.margin
        spacing: Theme.radius
    }
    component Rank: Button {
        readonly property alias label: position
        property alias nameKey: name.key

        Layout.fillWidth: true
        implicitHeight: Display.portrait ? Theme.hugeIcon : Theme.touch + Theme.gap

        Rectangle {
            anchors.fill: parent
            border.color: Theme.line
            color: Theme.raised
            radius: Theme.radius
        }
        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.radius
            columns: Display.portrait ? 1 : 2
            rowSpacing: 0

            Caption {
                id: name

                Layout.fillWidth: true
                align: Display.portrait ? Text.AlignHCenter : Text.AlignLeft
                reader.enabled: false
            }
            Title {
                id: position

                Layout.fillWidth: true
                align: Display.portrait ? Text.AlignHCenter : Text.AlignRight
                reader.enabled: false
            }
        }
    }

    columnSpacing: Theme.radius
    columns: Display.portrait ? 1 : 3
    height: Display.portrait ? implicitHeight : Math.min(parent.height, 380)
    rowSpacing: Theme.radius
    width: parent.width

    ProfileLevelPage {
        id: page

        m_AllTimeFriendsLabel: friends.label
        m_AllTimePositionLabel: allTime.label
        m_AllTimeThisWeekLabel: thisWeek.label
        m_BlockerConnectToGameServices: signIn
        m_BlockerPleaseWait: waiting
        m_CurrentDaysLabel: days
        m_DailyRewardButtonLabel: dailyButton.label
        m_HighlightTexture: dailyGlow
        m_LeaderboardButtons: ranks
        m_LevelBar: bar
        m_LevelUpHighlightTexture: levelGlow
        m_LevelUpRewardButton: openBox
        m_PlayerLevel: level
        m_PlayerXP: experience
        m_PlayerXPPercentage: percentage
        m_RewardButton: dailyButton
        m_RewardTimerLabel: timer
        m_TrophySprite: trophy
    }
    Section {
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: 1.5 * Theme.hugeIcon
            implicitWidth: implicitHeight

            RewardRays {
                id: levelGlow

                size: 1.6 * parent.width
            }
            Sprite {
                anchors.fill: parent
                name: "statusbar_button_selected"
            }
            Column {
                anchors.centerIn: parent

                Caption {
                    anchors.horizontalCenter: parent.horizontalCenter
                    key: "@G_Level"
                    reader.enabled: false
                }
                Title {
                    id: level

                    anchors.horizontalCenter: parent.horizontalCenter
                    objectName: "ProfileLevel"
                    size: Theme.displaySize
                }
            }
        }
        Caption {
            id: experience

            ink: Theme.text
        }
        // The share is of this level alone, so it stands with the bar and not beside the experience in all.
        RowLayout {
            spacing: Theme.gap

            ProgressBar {
                id: bar

                Layout.fillWidth: true
                fill: Theme.experience
                implicitHeight: Theme.radius
            }
            Label {
                id: percentage

                Layout.fillWidth: !bar.visible
                align: Text.AlignRight
                bold: true
                ink: Theme.experience
            }
        }
        PrimaryButton {
            id: openBox

            Layout.fillWidth: true
            icon: "level_reward_box"
            key: "@G_OpenLevelUpReward"
            reader.key: "@A_LevelUpRewardReady"

            onClicked: tab.owner.ClaimLevelUpReward()
        }
    }
    Section {
        data: PulsingFrame {
            id: dailyGlow
        }

        GridLayout {
            columnSpacing: Theme.radius
            columns: Display.portrait ? 2 : 1
            rowSpacing: Theme.radius

            Sprite {
                id: trophy

                Layout.alignment: Qt.AlignHCenter
                name: "daily_punchcard"
                size: Display.portrait ? Theme.touch : 1.5 * Theme.hugeIcon
            }
            GridLayout {
                columns: 2
                rowSpacing: Theme.tight

                Heading {
                    Layout.fillWidth: true
                    key: "@I_DailyRewards"
                }
                Label {
                    id: days

                    bold: true
                }
                Label {
                    id: timer

                    Layout.columnSpan: 2
                    ink: dailyGlow.visible ? Theme.money : Theme.muted
                }
            }
        }
        SecondaryButton {
            id: dailyButton

            Layout.fillWidth: true
            fill: dailyGlow.visible ? Theme.money : Theme.raised
            ink: dailyGlow.visible ? Theme.accentInk : Theme.text
            objectName: "DailyRewardButton"

            onClicked: tab.owner.ClaimReward()
        }
    }
    Section {
        RowLayout {
            Sprite {
                name: "trophy"
            }
            Heading {
                Layout.fillWidth: true
                key: "@G_LeaderboardsTitle"
            }
        }
        GridLayout {
            id: ranks

            columnSpacing: Theme.gap
            columns: Display.portrait ? 3 : 1
            rowSpacing: Theme.gap

            Rank {
                id: allTime

                nameKey: "@G_AllTimeLeaderboard"

                onClicked: tab.owner.ShowAllTimeHighscores()
            }
            Rank {
                id: thisWeek

                nameKey: "@G_ThisWeekLeaderboard"

                onClicked: tab.owner.ShowWeeklyLeaderboards()
            }
            Rank {
                id: friends

                nameKey: "@G_FriendsLeaderboard"

                onClicked: tab.owner.ShowFriendsHighscores()
            }
        }
        ColumnLayout {
            id: signIn

            spacing: Theme.radius

            Paragraph {
                Layout.fillHeight: true
                ink: Theme.muted
                key: "@G_LogInInfo"
            }
            SecondaryButton {
                Layout.fillWidth: true
                icon: "icon_profile"
                key: "@G_LeaderboardSignIn"

                onClicked: page.OnConnectToGameServices()
            }
        }
        CenteredText {
            id: waiting

            Layout.fillHeight: true
            Layout.minimumHeight: Theme.hugeIcon
            ink: Theme.muted
            key: "@G_LeaderboardWaiting"
        }
    }
}
