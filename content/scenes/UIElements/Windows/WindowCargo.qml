import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    preferredHeight: body.implicitHeight
    preferredWidth: Display.portrait ? 400 : 680
    titleKey: "@I_CargoTitle"

    window: WindowCargo {
        id: cargo

        m_ConnectionBlocker: offline
        m_OpenButton: use
        m_SelectedDescription: description
        m_SelectedIcon: icon
        m_SelectedItemContainer: details
        m_SelectedTitleLabel: itemName
        m_SlotGrid: slots
    }

    GridLayout {
        id: body

        anchors.fill: parent
        columnSpacing: Theme.margin
        columns: Display.portrait ? 1 : 2
        rowSpacing: Theme.radius

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 360
            implicitHeight: slots.implicitHeight

            GridLayout {
                id: slots

                anchors.fill: parent
                columnSpacing: Theme.gap
                columns: 4
                rowSpacing: Theme.gap

                Repeater {
                    model: 12

                    Toggle {
                        id: tile

                        Layout.fillWidth: true
                        group: "CargoSlots"
                        implicitHeight: Theme.hugeIcon + Theme.gap

                        data: CargoSlot {
                            id: slot

                            m_AmountLabel: amount
                            m_BoxSprite: sprite
                            m_Toggle: tile
                        }

                        onClicked: cargo.SlotSelected(slot)

                        Sprite {
                            id: sprite

                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -Theme.tight
                            size: Theme.touch
                        }
                        Label {
                            id: amount

                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: Theme.tight
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.gap
                            bold: true
                            outline: true
                            reader.enabled: false
                        }
                    }
                }
            }
            Panel {
                id: offline

                anchors.fill: parent
                fill: Qt.alpha(Theme.panel, 1)
                radius: Theme.radius
                visible: false

                ColumnLayout {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.wide

                    Sprite {
                        Layout.alignment: Qt.AlignHCenter
                        name: "icon_cloud"
                        size: Theme.touch
                    }
                    CenteredText {
                        key: "@I_CargoOffline"
                    }
                }
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 280
            spacing: Theme.radius

            Card {
                Layout.fillHeight: true
                implicitHeight: 120

                RowLayout {
                    id: details

                    spacing: Theme.radius

                    Sprite {
                        id: icon

                        size: Theme.touch + Theme.gap
                    }
                    ColumnLayout {
                        spacing: Theme.tight

                        Heading {
                            id: itemName

                            Layout.fillWidth: true
                        }
                        Paragraph {
                            id: description

                            ink: Theme.muted
                        }
                    }
                }
                ColumnLayout {
                    visible: !details.visible

                    CenteredText {
                        key: "@I_CargoHint"
                    }
                    CenteredText {
                        ink: Theme.muted
                        key: "@I_CargoTip"
                        size: Theme.captionSize
                    }
                }
            }
            PrimaryButton {
                id: use

                Layout.fillWidth: true
                key: "@I_Use"
                objectName: "CargoUse"

                onClicked: cargo.AskForItemUse()

                TutorialHighlightObject2D {
                }
            }
        }
    }
}
