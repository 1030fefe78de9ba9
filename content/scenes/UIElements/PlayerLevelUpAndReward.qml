import QtQuick
import QtQuick.Layouts
import Starstead

// The panel of the award sequence. Its parts appear one after another, each in a place that is kept free for it.
Item {
    id: root

    component Line: AnimatedText {
        anchors.centerIn: parent
        stays: true
        width: parent.width

        AccessibleLabel {
        }
    }
    component Place: Item {
        Layout.fillWidth: true
    }
    component RewardCard: OutlinedCard {
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        visible: false

        data: AwardRewardSlot {
            m_FX: burst
            m_Label: label
            m_LabelTween: bump
            m_Sprite: sprite
        }

        Sprite {
            id: sprite

            Layout.alignment: Qt.AlignHCenter
            size: Theme.touch + Theme.gap

            SparkBurst {
                id: burst

                anchors.centerIn: parent
            }
        }
        CenteredText {
            id: label

            bold: true

            Bump {
                id: bump
            }
        }
    }

    anchors.fill: parent

    AccessibleUIGroupRoot {
        m_PopUp: true
    }
    PlayerLevelUpDisplay {
        id: display

        m_DontWatchButton: keep
        m_LevelProgressBar: bar
        m_LevelUpAnim: levelBump
        m_MainContainer: levelBar
        m_NewBuildingDescriptionLabel: buildingText
        m_NewBuildingName: buildingName
        m_NewBuildingPanel: newBuilding
        m_NewBuildingSprite: buildingSprite
        m_OkButton: ok
        m_ProgressParticles: sparkles
        m_RewardPanel: rewards
        m_RewardSlots: [firstReward, secondReward]
        m_Texts: texts
        m_UpgradePointLabel: points
        m_UpgradePointLabelTween: pointsBump
        m_WatchAdHint: adHint
        m_WatchButton: watch
    }
    AwardTexts {
        id: texts

        m_MissionAccomplishedText: title
        m_NewBuildingUnlock: rewardsHeader
        m_PlayerLevel: level
        m_StatsHeader: statsHeader
        m_StatsValues: statsValues
        m_XPGain: total
    }
    ButtonWidget {
        anchors.fill: parent
        sound: ""

        onClicked: display.SkipAnimationsAndEnd()
    }
    GridLayout {
        anchors.centerIn: parent
        columnSpacing: 2 * Theme.wide
        columns: Display.portrait ? 1 : 2
        rowSpacing: Theme.gap
        width: Math.min(parent.width - 2 * Theme.margin, Display.portrait ? 400 : 820)

        Place {
            Layout.columnSpan: parent.columns
            implicitHeight: title.implicitHeight + Theme.margin

            Panel {
                anchors.fill: parent
                blocksTouches: false
                opacity: title.entering
                radius: Theme.radius
            }
            Line {
                id: title

                ink: Theme.money
                size: Theme.displaySize
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            Place {
                implicitHeight: Math.max(statsHeader.implicitHeight, 96) + 2 * Theme.radius

                Panel {
                    anchors.fill: parent
                    blocksTouches: false
                    opacity: statsHeader.entering
                    radius: Theme.radius
                }
                Line {
                    id: statsHeader

                    align: Text.AlignLeft
                    ink: Theme.muted
                    size: Theme.headingSize
                    width: parent.width - 2 * Theme.margin
                }
                AnimatedText {
                    id: statsValues

                    align: Text.AlignRight
                    anchors.fill: statsHeader
                    size: Theme.headingSize
                    stays: true
                }
            }
            Place {
                implicitHeight: Theme.touch

                Line {
                    id: total

                    ink: Theme.experience
                    size: Theme.displaySize
                }
            }
            Place {
                implicitHeight: Theme.wide + Theme.gap

                Line {
                    id: level

                    Bump {
                        id: levelBump
                    }
                }
            }
            Place {
                implicitHeight: Theme.touch

                Item {
                    id: levelBar

                    anchors.fill: parent
                    visible: false

                    FadeIn {
                    }
                    ProgressBar {
                        id: bar

                        fill: Theme.experience
                        height: Theme.margin
                        width: parent.width

                        Sparkles {
                            id: sparkles

                            color: Theme.experience
                            height: parent.height
                            visible: false
                            width: 1
                            x: bar.value * bar.width
                        }
                    }
                    Heading {
                        id: points

                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        ink: Theme.accent
                        visible: false

                        Bump {
                            id: pointsBump
                        }
                    }
                }
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: Theme.gap

            Place {
                implicitHeight: Theme.wide + Theme.gap

                Line {
                    id: rewardsHeader
                }
            }
            Place {
                implicitHeight: Math.max(132, newBuilding.implicitHeight)

                RowLayout {
                    id: rewards

                    anchors.fill: parent
                    spacing: Theme.gap
                    visible: false

                    FadeIn {
                    }
                    RewardCard {
                        id: firstReward
                    }
                    RewardCard {
                        id: secondReward
                    }
                }
                OutlinedCard {
                    id: newBuilding

                    anchors.fill: parent
                    visible: false

                    data: FadeIn {
                    }

                    RowLayout {
                        spacing: Theme.radius

                        Sprite {
                            id: buildingSprite

                            size: 2 * Theme.touch
                        }
                        ColumnLayout {
                            spacing: Theme.tight

                            Heading {
                                id: buildingName

                                Layout.fillWidth: true
                            }
                            Paragraph {
                                id: buildingText

                                Layout.fillHeight: true
                                verticalAlign: Text.AlignTop
                                ink: Theme.muted
                                size: Theme.captionSize
                            }
                        }
                    }
                }
            }
            Place {
                implicitHeight: Theme.wide

                Caption {
                    id: adHint

                    align: Text.AlignHCenter
                    anchors.fill: parent
                    ink: Theme.text
                    key: "@G_EarnDoubleReward"
                    visible: false
                }
            }
            Place {
                implicitHeight: Theme.touch

                RowLayout {
                    anchors.fill: parent
                    spacing: Theme.gap

                    SecondaryButton {
                        id: keep

                        Layout.fillWidth: true
                        key: "@G_KeepRewards"
                        visible: false

                        onClicked: display.OnDontWatchAdButtonClick()
                    }
                    PrimaryButton {
                        id: watch

                        Layout.fillWidth: true
                        icon: "icon_advert"
                        key: "@G_DoubleRewards"
                        visible: false

                        onClicked: display.WatchAd()
                    }
                    PrimaryButton {
                        id: ok

                        Layout.fillWidth: true
                        key: "@G_OK"
                        objectName: "AwardOk"
                        visible: false

                        onClicked: display.OnOkButtonClick()

                        TutorialHighlightObject2D {
                        }
                    }
                }
            }
        }
    }
}
