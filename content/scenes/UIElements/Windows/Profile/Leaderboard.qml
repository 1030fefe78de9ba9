import QtQuick
import QtQuick.Layouts
import Starstead

ColumnLayout {
    id: root

    required property var owner

    spacing: Theme.gap
    visible: false
    width: parent.width

    LeaderboardPage {
        id: page

        m_LeaderboardButtons: rows
        m_LeaderboardHeaderLabel: header
        m_NextPageButton: next
        m_NoConnectionLabel: notice
        m_PrevPageButton: previous
    }
    RowLayout {
        spacing: Theme.gap

        IconButton {
            icon: "icon_back"
            key: "@G_Back"

            onClicked: root.owner.OnTabLevel()
        }
        Title {
            id: header

            Layout.fillWidth: true
        }
        IconButton {
            id: previous

            icon: "icon_left"
            key: "@A_LeaderboardPreviousPage"
            objectName: "BetterRanks"

            onClicked: page.NextPage()
        }
        IconButton {
            id: next

            icon: "icon_right"
            key: "@A_LeaderboardNextPage"
            objectName: "LowerRanks"

            onClicked: page.PreviousPage()
        }
    }
    CenteredText {
        id: notice

        Layout.topMargin: Theme.hugeIcon
        ink: Theme.muted
    }
    Grid {
        id: rows

        readonly property int columnCount: Display.portrait ? 1 : 2

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        flow: Grid.TopToBottom
        rows: 8 / columnCount
        spacing: Theme.gap

        Repeater {
            model: 8

            Rectangle {
                border.color: entry.own ? Theme.good : Theme.line
                color: entry.own ? Qt.tint(Theme.raised, Qt.alpha(Theme.good, 0.22)) : Theme.panel
                height: Theme.touch + Theme.gap
                radius: Theme.radius
                width: (rows.width + rows.spacing) / rows.columnCount - rows.spacing

                AccessibleLabel {
                }
                LeaderboardEntryButton {
                    id: entry

                    m_LevelLabel: level
                    m_NameLabel: playerName
                    m_RankLabel: rank
                    m_ScoreLabel: score
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gap
                    anchors.rightMargin: Theme.radius
                    spacing: Theme.gap

                    Heading {
                        id: rank

                        Layout.preferredWidth: Theme.largeIcon
                        align: Text.AlignHCenter
                        ink: entry.own ? Theme.good : Theme.muted
                        reader.enabled: false
                    }
                    ColumnLayout {
                        spacing: 0

                        Label {
                            id: playerName

                            Layout.fillWidth: true
                            bold: true
                            reader.enabled: false
                        }
                        Caption {
                            id: level

                            reader.enabled: false
                        }
                    }
                    Sprite {
                        name: "icon_profile"
                        visible: entry.own
                    }
                    Caption {
                        id: score

                        bold: true
                        ink: Theme.experience
                        reader.enabled: false
                    }
                }
            }
        }
    }
}
