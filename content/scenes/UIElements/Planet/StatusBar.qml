import QtQuick
import QtQuick.Layouts
import Starstead

// Level, money, colonists and energy cells.
Panel {
    id: bar

    required property Item timeOrbButton
    required property Item timeOrbLabel
    readonly property alias cashSprite: money.sprite
    readonly property alias cashGlow: cashGlow
    readonly property alias colonistsGlow: colonistsGlow
    readonly property alias cells: cellsButton
    readonly property alias cellSprite: cells.sprite
    readonly property alias cellsGlow: cellsGlow

    implicitHeight: Theme.touch + Theme.gap
    radius: Theme.margin

    HudStatusBar {
        m_MoneyLabel: money.label
        m_MoneyIncomeLabel: income
        m_PopulationLabel: colonists.label
        m_PopulationPercentage: occupancy
        m_PopulationIdle: idle.label
        m_PlayerLevel: level
        m_VirtualCurrencyLabel: cells.label
        m_TimeOrbButton: bar.timeOrbButton
        m_TimeOrbTimerLabel: bar.timeOrbLabel
    }
    PopulationPopUp {
        id: summary
        m_Background: summaryCard
        m_BonusText: summaryText
        m_Tween: summaryTween
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.margins: Theme.tight
        spacing: Theme.tight

        // A hexagon, as in the profile, so that it reads as a badge and not as one more round button.
        Sprite {
            name: "level_badge"
            size: Theme.largeIcon + Theme.tight

            Heading {
                id: level
                objectName: "Player Level"
                align: Text.AlignHCenter
                anchors.fill: parent
                anchors.margins: Theme.tight
                reader.m_Prefix: "@A_Hud_Level"
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            Glow {
                id: cashGlow
                // Clear of the figures, which run to the edges.
                anchors.leftMargin: -Theme.tight
                anchors.rightMargin: -Theme.tight
            }
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 0
                width: parent.width - Theme.gap
                AccessibleLabel {
                    m_Prefix: "@A_Hud_Money"
                }

                Figure {
                    id: money
                    Layout.fillWidth: true
                    icon: "topbar_icon_cash"
                    ink: Theme.money
                    label.objectName: "Money"

                    Bump {
                        name: "Pop"
                    }
                }
                Caption {
                    id: income
                    objectName: "Income"
                    Layout.fillWidth: true
                    // Under the money's figures, or from the icon's edge where it needs the room, as the longer
                    // words that the screen reader reads out do.
                    Layout.leftMargin: implicitWidth + money.label.x <= parent.width ? money.label.x : 0
                }
            }
        }
        Button {
            id: colonistsButton
            objectName: "Colonists Button"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            reader.m_NameLabel: colonists.label
            reader.m_AdditionalNameLabels: [occupancy, idle.label]
            reader.m_Prefix: "@A_Hud_Colonists"
            onClicked: summary.OpenOrClose()

            Glow {
                id: colonistsGlow
                // Clear of the figures, which run to the edges.
                anchors.leftMargin: -Theme.tight
                anchors.rightMargin: -Theme.tight
            }
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 0
                width: parent.width - Theme.gap

                Figure {
                    id: colonists
                    Layout.fillWidth: true
                    icon: "population"
                    label.objectName: "Colonists"
                }
                RowLayout {
                    spacing: Theme.gap

                    Caption {
                        id: occupancy
                        objectName: "Occupancy"
                    }
                    Figure {
                        id: idle
                        Layout.fillWidth: true
                        icon: "idle"
                        ink: Theme.muted
                        label.bold: false
                        size: Theme.captionSize
                        sprite.size: Theme.bodySize
                        sprite.opacity: text === "" ? 0 : 1
                    }
                }
            }
        }
        Button {
            id: cellsButton
            objectName: "Energy Cells Button"
            implicitWidth: cells.implicitWidth + Theme.margin + Theme.tight
            reader.m_Prefix: "@A_Hud_EnergyCells"

            Plate {
                color: Theme.raised
            }
            Glow {
                id: cellsGlow
            }
            Figure {
                id: cells
                anchors.centerIn: parent
                icon: "energy_cell"
                ink: Theme.energy
                label.objectName: "Energy Cells"

                Bump {
                    name: "Pop"
                }
            }
        }
    }
    Item {
        id: summaryCard
        height: summaryText.implicitHeight + Theme.margin
        transformOrigin: Item.Top
        visible: false
        width: summaryText.implicitWidth + Theme.wide
        x: colonistsButton.x + (colonistsButton.width - width) / 2
        y: bar.height + Theme.tight

        TweenScale {
            id: summaryTween
            duration: Theme.slideSeconds
            onFinished: summary.TweenDone()
        }
        Plate {
        }
        Label {
            id: summaryText
            align: Text.AlignHCenter
            anchors.centerIn: parent
        }
    }
}
