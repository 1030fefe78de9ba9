import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    preferredHeight: body.implicitHeight
    preferredWidth: Display.portrait ? 400 : 820
    titleKey: "@I_DailyRewards"

    window: WindowDailyReward {
        id: daily

        m_ClaimButton: claim
        m_ClaimButtonLabel: claim.label
        m_ContainerClaimAnimation: claimed
        m_ContainerDaySelected: selectedDay
        m_HeaderDayLabel: dayHeader
        m_HintContainer: hint
        m_HintLabel: hintText
        m_MonthLabel: month
        m_RewardAmount: worth
        m_RewardAnimAmount: claimedAmount
        m_RewardAnimSprite: claimedSprite
        m_RewardAnimTitle: claimedName
        m_RewardSprite: rewardSprite
        m_RewardTextLabel: rewardText
        m_RewardTitleLabel: rewardName
        m_StampButtonGrid: stamps
        m_UnlockFX: burst
    }

    GridLayout {
        id: body

        anchors.fill: parent
        columnSpacing: Theme.margin
        columns: Display.portrait ? 1 : 2
        rowSpacing: Theme.gap

        Heading {
            id: month

            Layout.columnSpan: body.columns
            ink: Theme.muted
        }
        GridLayout {
            id: stamps

            Layout.preferredWidth: 500
            columnSpacing: Theme.tight
            columns: Display.portrait ? 5 : 7
            rowSpacing: Theme.tight

            Repeater {
                model: 26

                Button {
                    id: tile

                    required property int index

                    Layout.columnSpan: index < 25 ? 1 : stamps.columns - 25 % stamps.columns
                    Layout.fillWidth: true
                    implicitHeight: Display.portrait ? Theme.touch + Theme.gap : Theme.hugeIcon
                    objectName: "Stamp" + (index + 1)

                    data: StampButton {
                        id: stamp

                        m_Checkmark: checkmark
                        m_Day: tile.index
                        m_DayLabel: day
                        m_GenericSprite: icon
                        m_GlowSprite: glow
                        m_RewardAmountLabel: amount
                    }

                    onClicked: daily.StampButtonPressed(stamp)

                    Rectangle {
                        anchors.fill: parent
                        border.color: stamp.selected ? Theme.accent : color
                        border.width: 2
                        color: checkmark.visible ? Theme.ground : Theme.raised
                        radius: Theme.radius
                    }
                    PulsingFrame {
                        id: glow

                        visible: false
                    }
                    Sprite {
                        id: icon

                        anchors.centerIn: parent
                        size: 0.55 * tile.height
                    }
                    Caption {
                        id: day

                        outline: true
                        outlineColor: Theme.raised
                        reader.enabled: false
                        x: Theme.tight + 2
                        y: 2
                    }
                    Caption {
                        id: amount

                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 2
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.tight + 2
                        bold: true
                        ink: checkmark.visible ? Theme.muted : Theme.text
                        outline: true
                        outlineColor: Theme.raised
                        reader.enabled: false
                    }
                    Sprite {
                        id: checkmark

                        anchors.centerIn: parent
                        name: "checkmark"
                        visible: false
                    }
                }
            }
        }
        Card {
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            implicitHeight: 196

            ColumnLayout {
                id: hint

                spacing: Theme.gap

                Sprite {
                    Layout.alignment: Qt.AlignHCenter
                    name: "daily_punchcard"
                    size: Theme.touch + Theme.gap
                }
                CenteredText {
                    id: hintText

                    bold: true
                }
                CenteredText {
                    ink: Theme.muted
                    key: "@I_DailyRewardHint"
                    size: Theme.captionSize
                }
            }
            ColumnLayout {
                id: selectedDay

                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.radius

                    Sprite {
                        id: rewardSprite

                        size: Theme.touch + Theme.gap
                    }
                    ColumnLayout {
                        spacing: 0

                        Caption {
                            id: dayHeader
                        }
                        Heading {
                            id: rewardName

                            Layout.fillWidth: true
                        }
                        Label {
                            id: worth

                            bold: true
                            ink: Theme.accent
                        }
                    }
                }
                Paragraph {
                    id: rewardText

                    Layout.fillHeight: true
                    ink: Theme.muted
                }
                PrimaryButton {
                    id: claim

                    Layout.fillWidth: true
                    objectName: "DailyClaim"

                    onClicked: daily.ClaimButtonPressed()
                }
            }
            ColumnLayout {
                id: claimed

                spacing: Theme.tight

                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitHeight: Theme.hugeIcon + Theme.gap
                    implicitWidth: implicitHeight

                    RewardRays {
                        size: 2 * parent.width
                    }
                    Sprite {
                        id: claimedSprite

                        anchors.centerIn: parent
                        size: Theme.hugeIcon

                        PopIn {
                        }
                    }
                    SparkBurst {
                        id: burst

                        anchors.centerIn: parent
                        reach: 2 * Theme.hugeIcon
                    }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter

                    PopIn {
                    }
                    AccessibleLabel {
                    }
                    Heading {
                        id: claimedAmount

                        ink: Theme.money
                    }
                    Heading {
                        id: claimedName
                    }
                }
                CenteredText {
                    ink: Theme.muted
                    key: "@I_DailyRewardInCargo"
                    size: Theme.captionSize
                }
                CenteredText {
                    key: "@G_ComeBackTomorrow"
                    size: Theme.captionSize

                    FadeIn {
                        delay: 1
                    }
                }
            }
        }
    }
}
