import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    id: view

    required property BottomMenu menu

    component Shortcut: Tile {
        property alias icon: sprite.name
        property alias key: caption.key
        readonly property alias sprite: sprite

        Sprite {
            id: sprite
        }
        Label {
            id: caption
            Layout.fillWidth: true
            bold: true
            size: Theme.captionSize
        }
    }

    BM_ColonyBase {
        id: page
        m_HeaderKey: "@B_BaseStation_Name"
        m_ObjectiveButton: mission
        m_ObjectiveStatus: status
        m_ObjectiveProgressBar: progress
        m_ColonyDetailsLabel: details
        m_TaxIncomeLabel: taxes
        m_ResearchTasksProgress: research
        m_PlanetSprite: planet.sprite
        m_WayToSpaceLabel: wayToSpace
    }
    RowLayout {
        spacing: Theme.gap

        Card {
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            padding: Theme.gap

            RowLayout {
                Sprite {
                    name: "population"
                }
                Note {
                    id: details
                    ink: Theme.text
                }
            }
        }
        Card {
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            padding: Theme.gap

            RowLayout {
                AccessibleLabel {
                }
                Sprite {
                    name: "topbar_icon_cash"
                }
                ColumnLayout {
                    Layout.fillHeight: false
                    spacing: 0

                    Note {
                        key: "@B_Menu_TaxIncome"
                    }
                    Note {
                        id: taxes
                        ink: Theme.text
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Tile {
            id: mission
            objectName: "Base Mission Button"
            Layout.preferredWidth: 2.07
            onClicked: view.menu.ShowMissionProgress()

            Sprite {
                name: "missionobjective"
            }
            ColumnLayout {
                Layout.fillHeight: false
                spacing: Theme.tight

                RowLayout {
                    Caption {
                        Layout.fillWidth: true
                        key: "@A_Hud_Mission"
                    }
                    Label {
                        id: status
                        bold: true
                        size: Theme.captionSize
                    }
                }
                ProgressBar {
                    id: progress
                }
            }
            Chevron {
            }
        }
        Tile {
            onClicked: view.menu.ShowResearchTasks()

            Sprite {
                name: "icon_research"
            }
            ColumnLayout {
                Layout.fillHeight: false
                spacing: 0

                Caption {
                    Layout.fillWidth: true
                    key: "@B_Menu_Research"
                }
                Label {
                    id: research
                    Layout.fillWidth: true
                    size: Theme.captionSize
                    wrap: true
                }
            }
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Shortcut {
            objectName: "Base Storage Button"
            icon: "resources"
            key: "@B_Menu_Storage"
            onClicked: page.OnOpenStorageWindow_Pressed()
        }
        Shortcut {
            icon: "icon_cargo"
            key: "@B_Menu_Cargo"
            onClicked: page.OnOpenCargoWindow_Pressed()
        }
        Shortcut {
            id: planet
            objectName: "Base Planet Button"
            key: "@B_Menu_Planet"
            onClicked: page.OnOpenPlanetWindow_Pressed()

            TutorialHighlightObject2D {
            }
        }
    }
    Note {
        id: wayToSpace
        objectName: "Way To Space Note"
        ink: Theme.text
    }
}
