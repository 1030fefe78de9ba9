import QtQuick
import QtQuick.Layouts
import Starstead

Item {
    id: tab

    required property var owner

    anchors.fill: parent
    visible: false

    SkillTreePage {
        id: page

        m_AssignSkillPointButton: learn
        m_Content: content
        m_LockedBlocker: locked
        m_NoSkillSelectedBlocker: noSelection
        m_ParagonBlocker: paragonNotice
        m_ParagonButtonNotUnlockedContainer: paragonProgress
        m_ParagonButtonSprite: paragonPlate
        m_ParagonProgressBar: paragonBar
        m_ParagonProgressLabel: paragonCount
        m_ParagonUnlockedLabel: paragonOpen
        m_SelectedSkillCurretnBonusLabel: bonus
        m_SelectedSkillDescLabel: description
        m_SelectedSkillLabel: skillName
        m_SelectedSkillLevelLabel: level
        m_SelectedSkillSprite: icon
        m_SkillDetails: details
        m_SkillpointsHeader: points
        m_TreePanel: tree
        m_UpgradeFX: burst
    }
    OutlinedCard {
        id: locked

        anchors.centerIn: parent
        padding: Theme.wide
        width: Math.min(parent.width, 400)

        Sprite {
            Layout.alignment: Qt.AlignHCenter
            name: "icon_lock"
            size: Theme.hugeIcon
        }
        CenteredText {
            key: "@SK_LockedUntilLevel"
        }
    }
    Item {
        id: content

        readonly property real sideWidth: Display.portrait ? width : 340

        anchors.fill: parent

        RowLayout {
            id: header

            anchors.right: parent.right
            spacing: Theme.gap
            width: content.sideWidth

            Heading {
                id: points

                Layout.fillWidth: true
                ink: Theme.accent
                objectName: "SkillPoints"
            }
            Button {
                implicitWidth: 170
                objectName: "ParagonButton"

                onClicked: tab.owner.OnParagonButton()

                Panel {
                    anchors.fill: parent
                    blocksTouches: false
                    radius: Theme.radius
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.tight
                    anchors.rightMargin: Theme.gap

                    Sprite {
                        id: paragonPlate

                        size: Theme.largeIcon

                        Sprite {
                            anchors.centerIn: parent
                            name: "icon_upgrade"
                            size: Theme.smallIcon
                        }
                    }
                    ColumnLayout {
                        spacing: 0

                        Caption {
                            Layout.fillWidth: true
                            bold: true
                            ink: Theme.text
                            key: "@SK_Paragon"
                        }
                        RowLayout {
                            id: paragonProgress

                            ProgressBar {
                                id: paragonBar

                                implicitHeight: Theme.tight
                                implicitWidth: Theme.touch
                            }
                            Caption {
                                id: paragonCount
                            }
                        }
                        Caption {
                            id: paragonOpen

                            ink: Theme.good
                            key: "@SK_ParagonOpen"
                        }
                    }
                }
            }
        }
        Item {
            id: tree

            height: (Display.portrait ? card.y - Theme.radius : parent.height) - y
            width: Display.portrait ? parent.width : parent.width - content.sideWidth - Theme.margin
            y: Display.portrait ? header.height + Theme.gap : 0

            SparkBurst {
                id: burst
            }
        }
        OutlinedCard {
            id: card

            anchors.right: parent.right
            height: Display.portrait ? 148 : 200
            width: content.sideWidth
            y: Display.portrait ? parent.height - height : header.height + Theme.radius

            CenteredText {
                id: noSelection

                ink: Theme.muted
                key: "@SK_SelectHint"
            }
            CenteredText {
                id: paragonNotice

                key: "@SK_ParagonLocked"
            }
            ColumnLayout {
                id: details

                spacing: Theme.tight

                RowLayout {
                    spacing: Theme.gap

                    Sprite {
                        id: icon
                    }
                    Heading {
                        id: skillName

                        Layout.fillWidth: true
                    }
                    Heading {
                        id: level

                        objectName: "SkillLevel"
                    }
                }
                Paragraph {
                    id: description

                    Layout.fillHeight: true
                    ink: Theme.muted
                    size: Display.portrait ? Theme.captionSize : Theme.bodySize
                }
                RowLayout {
                    Paragraph {
                        id: bonus

                        bold: true
                        ink: Theme.good
                    }
                    PrimaryButton {
                        id: learn

                        implicitWidth: 2 * Theme.touch
                        key: "@SK_Assign"

                        onClicked: page.LevelUpSelectedSkill()
                    }
                }
            }
        }
    }
}
