import QtQuick
import QtQuick.Layouts
import Starstead

Item {
    // A panel that fades in after a delay.
    component Section: Card {
        property alias delay: fade.delay

        Layout.preferredWidth: 1
        Layout.fillHeight: true
        fill: Theme.panel
        padding: Theme.margin

        TweenAlpha {
            id: fade
            duration: 0.5
            autoPlay: true
        }
    }

    anchors.fill: parent

    SectorEndDisplay {
        id: display
        m_SectorCompleteHeaderLabel: header
        m_PlanetsValue: planets.label
        m_ColonistsValue: colonists.label
        m_XPValue: xp.label
        m_Rewards: [firstReward, secondReward]
        m_LeaderboardContainer: ranking
        m_LeaderboardPositionLabel: position
        m_LeaderboardPlayerNameLabel: player
        m_LeaderboardXPLabel: playerXp
        m_LeaderboardLevelLabel: playerLevel
        m_JumpButton: jump
    }
    AccessibleUIGroupRoot {
        m_PopUp: true
    }

    Title {
        id: header
        x: Theme.margin
        y: parent.height / 10
        width: parent.width - 2 * Theme.margin
        align: Text.AlignHCenter
        size: Theme.displaySize
        wrap: true
        outline: true
        outlineColor: Theme.ground

        TweenAlpha {
            delay: 0.6
            duration: 0.6
            autoPlay: true
        }
    }

    GridLayout {
        anchors.bottom: jump.top
        anchors.bottomMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, 14 * Theme.touch)
        columns: Display.portrait ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Section {
            delay: 1.4

            StatLine {
                id: planets
                icon: "icon_JunglePlanet"
                key: "@S_PlanetsCompleted"
            }
            StatLine {
                id: colonists
                icon: "population"
                key: "@S_ColonistsInSector"
            }
            StatLine {
                id: xp
                icon: "icon_xp"
                key: "@S_XPEarned"
                ink: Theme.experience
            }
        }

        Section {
            delay: 2.4

            Caption {
                key: "@S_Rewards"
                bold: true
            }
            SpaceReward {
                id: firstReward
            }
            SpaceReward {
                id: secondReward
            }
        }

        Section {
            id: ranking
            Layout.columnSpan: Display.portrait ? 1 : 2
            delay: 3.4

            Caption {
                key: "@S_Leaderboard"
                bold: true
            }

            RowLayout {
                spacing: Theme.gap

                AccessibleLabel {
                }
                Sprite {
                    name: "trophy"
                }
                Heading {
                    id: position
                    ink: Theme.money
                }
                Label {
                    id: player
                    Layout.fillWidth: true
                    plain: true
                }
                Caption {
                    id: playerXp
                }
                Caption {
                    id: playerLevel
                }
            }
        }
    }

    PrimaryButton {
        id: jump
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.wide
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.margin, 8 * Theme.touch)
        key: "@S_NextSector"
        onClicked: display.OnJumpButton()

        TweenAlpha {
            target: jump
            duration: Theme.slideSeconds
            autoPlay: true
        }
    }
}
