import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    id: view

    component Offer: Toggle {
        id: offer

        group: "Buildings"
        // Resting on it chooses it, so it is read as an offer, without a state.
        reader.m_CustomHint: true
        reader.m_CustomOff: ""
        reader.m_CustomOn: ""
        reader.m_Hint: "@A_BuildingOfferHint"
        reader.m_HintIsLocalizationKey: true
        reader.m_ReadType: false
        reader.m_UseCustomOnOff: true
        height: Theme.hugeIcon + Theme.gap
        width: Math.floor((parent.width - 3 * Theme.tight) / 4)
        onClicked: row.ButtonClicked()

        BuildingButton {
            id: row
            m_Toggle: offer
            m_BuildingIcon: icon
            m_NameLabel: name
            m_LockedMark: lock
        }
        TutorialHighlightObject2D {
        }
        Sprite {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.touch
            y: 2
        }
        Label {
            id: name
            align: Text.AlignHCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.tight
            anchors.top: icon.bottom
            ink: lock.visible ? Theme.muted : Theme.text
            size: Theme.smallestSize + 1
            width: parent.width - Theme.tight
            x: Theme.tight / 2
            wrap: true
        }
        Sprite {
            id: lock
            anchors.centerIn: icon
            name: "icon_lock"
            size: Theme.smallIcon
        }
    }

    BM_SelectBuildingPage {
        id: page
        m_BuildingNameLabel: chosen
        m_BuildingCostLabel: cost.label
        m_BuildingTimeLabel: time.label
        m_BuildingCannotBuildLabel: obstacle
        m_BuildButton: build
    }
    GridLayout {
        columnSpacing: Theme.radius
        columns: Display.portrait ? 1 : 2
        rowSpacing: Theme.gap

        Grid {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            columns: 4
            spacing: Theme.tight

            Offer {
            }
            Offer {
            }
            Offer {
            }
            Offer {
            }
            Offer {
            }
            Offer {
            }
            Offer {
            }
        }
        GridLayout {
            Layout.fillHeight: Display.landscape
            Layout.fillWidth: Display.portrait
            Layout.preferredWidth: Display.portrait ? 1 : 2.6 * Theme.touch
            columnSpacing: Theme.gap
            columns: Display.portrait ? 2 : 1

            ColumnLayout {
                spacing: 2

                Paragraph {
                    id: chosen
                    bold: true
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: Theme.gap
                    visible: cost.text !== ""

                    Figure {
                        id: cost
                        icon: "topbar_icon_cash"
                        label.objectName: "Building Cost"
                        size: Theme.captionSize
                        spokenKey: "@B_Menu_Cost"
                    }
                    Figure {
                        id: time
                        icon: "icon_time"
                        size: Theme.captionSize
                        spokenKey: "@B_Menu_Time"
                    }
                }
                Note {
                    id: obstacle
                    ink: Theme.bad
                    visible: text !== ""
                }
            }
            PrimaryButton {
                id: build
                objectName: "Construct Button"
                Layout.alignment: Qt.AlignBottom
                Layout.preferredWidth: 2.6 * Theme.touch
                key: "@B_Menu_Build"
                onClicked: page.BuildSelectedBuilding()

                TutorialHighlightObject2D {
                }
            }
        }
    }
}
