import QtQuick
import QtQuick.Layouts
import "BottomMenu"
import "../Planet"
import Starstead

// The menu of the selected region: a sheet across the foot of the screen in portrait, a card in the lower left
// corner in landscape. The ring stands left of the open page, and the links below it.
Item {
    anchors.fill: parent
    // Above the screens, which are made later.
    z: 1

    BottomMenu {
        id: bottomMenu
        m_MainContainer: body
        m_HeaderLabel: header
        m_CloseButton: close
        m_RegionalPropertiesContainer: regional
        m_UpgradeButton: actions.upgrade
        m_DemolishButton: demolish
        m_UpgradeLevelSprite: actions.upgradeSprite
        m_WorkerSettingContainer: actions.workers
        m_ProductionCircle: ring
        m_BoostContainer: actions.boost
        m_ConnectionContainer: links
        m_ConnectionButton: links.button
        m_InstaCompleteButton: finishNow
        m_BoostFX: burst
        m_TroubleNote: trouble.note
    }
    Item {
        id: body
        objectName: "Bottom Menu"
        anchors.fill: parent
        visible: false

        AccessibleUIGroupRoot {
            // It must be active by the time the menu moves the focus to the top of its page.
            m_DoubleCheckUIElementsPositions: false
            m_IsPage: true
            m_Priority: 1
        }
        TweenPosition {
            autoPlay: true
            duration: Theme.slideSeconds
            easing.type: Easing.OutCubic
            from: Qt.vector3d(0, -2 * Theme.hugeIcon, 0)
        }
        RegionalProperties {
            id: regional
            anchors.bottom: sheet.top
            anchors.bottomMargin: Theme.tight
            x: sheet.x
        }
        Panel {
            id: sheet
            objectName: "Menu Sheet"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            // Opaque, because the mission bar lies behind it.
            fill: Qt.alpha(Theme.panel, 1)
            height: Math.max(content.implicitHeight + content.anchors.topMargin + content.anchors.bottomMargin, Display.portrait ? 300 : 260)
            width: Display.portrait ? parent.width - Theme.margin : Math.min(parent.width / 2, 520) - Theme.gap
            x: Theme.gap

            // The guide's task line and hints keep clear of it.
            KeepInView {
                m_GivesWay: false
            }
            RowLayout {
                id: bar
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.tight
                spacing: 0

                IconButton {
                    objectName: "Menu Back Button"
                    fill: "transparent"
                    icon: "icon_back"
                    key: "@A_Menu_Back"
                    reader.m_ManualPositionOrder: 1
                    reader.m_ManualPositionParent: foot
                    onClicked: bottomMenu.GoBack()
                }
                Heading {
                    id: header
                    objectName: "Menu Header"
                    Layout.fillWidth: true
                    reader.m_ManualPositionOrder: 0
                    reader.m_ManualPositionParent: head
                }
                IconButton {
                    objectName: "Menu Help Button"
                    fill: "transparent"
                    icon: "icon_help"
                    key: "@A_Menu_Help"
                    reader.m_ManualPositionOrder: 0
                    reader.m_ManualPositionParent: foot
                    onClicked: bottomMenu.OpenHelpWindow()
                }
                IconButton {
                    id: demolish
                    objectName: "Menu Demolish Button"
                    fill: "transparent"
                    icon: "icon_demolish"
                    key: "@A_Menu_Demolish"
                    reader.m_ManualPositionOrder: 3
                    reader.m_ManualPositionParent: foot
                    onClicked: bottomMenu.DemolishCurrentBuilding()
                }
                IconButton {
                    id: close
                    objectName: "Menu Close Button"
                    fill: "transparent"
                    icon: "icon_close"
                    key: "@A_Menu_Close"
                    reader.m_ManualPositionOrder: 2
                    reader.m_ManualPositionParent: foot
                    onClicked: bottomMenu.CloseWindow()

                    TutorialHighlightObject2D {
                    }
                }
            }
            ColumnLayout {
                id: content
                anchors.fill: parent
                anchors.leftMargin: Theme.radius
                anchors.topMargin: bar.y + bar.height
                anchors.rightMargin: Theme.radius + (Display.portrait ? 0 : actions.room)
                anchors.bottomMargin: Theme.radius + (Display.portrait ? actions.room : 0)
                spacing: Theme.gap

                Trouble {
                    id: trouble
                    Layout.fillWidth: true
                }
                RowLayout {
                    Layout.fillHeight: true
                    spacing: Theme.radius

                    Ring {
                        id: ring
                        onClicked: bottomMenu.ShowProductionDetails()
                    }
                    ColumnLayout {
                        Layout.preferredWidth: 1
                        spacing: Theme.gap

                        Pages {
                            menu: bottomMenu
                        }
                        Links {
                            id: links
                            wide: !ring.visible
                            button.onClicked: bottomMenu.EnterConnectionMode()
                        }
                        Tile {
                            id: finishNow
                            objectName: "Finish Now Button"
                            onClicked: instaComplete.InstaComplete()

                            InstaCompleteButton {
                                id: instaComplete
                                m_InstaCompleteECTween: price.flash
                            }
                            Sprite {
                                name: "insta_complete"
                            }
                            Label {
                                Layout.fillWidth: true
                                bold: true
                                key: "@B_Menu_FinishNow"
                            }
                            CellPrice {
                                id: price
                            }
                        }
                    }
                }
            }
            BuildingActions {
                id: actions
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.margins: Theme.radius
                height: Display.portrait ? thickness : content.height
                menu: bottomMenu
                width: Display.portrait ? content.width : thickness
            }
            Burst {
                id: burst
                color: Theme.money
                reach: sheet.height / 2
            }
        }
        // The screen reader starts with the header, and comes to the frame's own buttons last.
        Item {
            id: head
        }
        Item {
            id: foot
            anchors.top: parent.bottom
        }
    }
}
