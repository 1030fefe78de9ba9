import QtQuick
import QtQuick.Layouts
import "../Planet"
import Starstead

// The HUD of a planet. Its two groups of buttons run down the sides in portrait and along the top in landscape.
ScreenFrame {
    GameWorldScreen {
        id: screen
        m_MainPanel: hud
        m_Roots: [hud, floating]
        m_StatusBar: status
        m_MissionBar: mission
        m_BoostBar: boosts
        m_OrbPanel: orbFlash
        m_SpaceButtonWidget: space
        m_ShopButton: shop
        m_VirtualCurrencyContainer: status.cells
        m_TimeOrbContainer: orb
        m_WatchAdContainer: advert
        m_WatchAdCountdownBar: advertCountdown
        m_InventoryButton: cargo
        m_EnergyCellSprite: status.cellSprite
        m_CashSprite: status.cashSprite
        m_CashTutorialGlow: status.cashGlow
        m_ColonistsTutorialGlow: status.colonistsGlow
        m_BottomBarTutorialGlow: mission.tutorialGlow
        m_IAPContainerTutorialGlow: status.cellsGlow
    }
    Item {
        id: hud
        objectName: "HUD"
        anchors.fill: parent
        anchors.margins: Theme.gap
        enabled: opacity > 0
        opacity: 0

        GridLayout {
            anchors.top: status.bottom
            anchors.topMargin: Theme.gap
            columnSpacing: Theme.tight
            flow: Display.portrait ? GridLayout.TopToBottom : GridLayout.LeftToRight
            rowSpacing: Theme.tight

            PlanetHudButton {
                id: space
                objectName: "Back To Space Button"
                icon: "icon_ship"
                key: "@A_Hud_BackToSpace"
                onClicked: screen.GoBackToSpace()
            }
            GridLayout {
                columnSpacing: Theme.tight
                flow: parent.flow
                rowSpacing: Theme.tight

                BoostBar {
                    id: boosts
                    m_BoostSlotButtons: [firstSlot, secondSlot, thirdSlot]
                }
                BoostSlot {
                    id: firstSlot
                    bar: boosts
                    slot: 0
                }
                BoostSlot {
                    id: secondSlot
                    bar: boosts
                    slot: 1
                }
                BoostSlot {
                    id: thirdSlot
                    bar: boosts
                    slot: 2
                }
            }
        }
        GridLayout {
            anchors.right: parent.right
            columnSpacing: Theme.gap
            flow: Display.portrait ? GridLayout.TopToBottom : GridLayout.LeftToRight
            layoutDirection: Qt.RightToLeft
            rowSpacing: Theme.tight
            y: Display.portrait ? status.height + Theme.gap : Theme.tight

            PlanetHudButton {
                objectName: "Settings Button"
                icon: "icon_settings"
                key: "@A_Hud_Settings"
                onClicked: screen.ToggleSettingsMenu()
            }
            PlanetHudButton {
                id: cargo
                objectName: "Cargo Button"
                icon: "icon_cargo"
                key: "@A_Hud_Cargo"
                onClicked: screen.OpenInventoryWindow()
            }
            PlanetHudButton {
                id: shop
                objectName: "Shop Button"
                icon: "icon_shop"
                key: "@A_Hud_Shop"
                onClicked: screen.OnShopButton()
            }
            PlanetHudButton {
                id: orb
                objectName: "Time Orb Button"
                Layout.bottomMargin: Display.portrait ? Theme.gap : 0
                icon: "time_orb"
                onClicked: screen.ShowTimeOrbWindow()

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: Theme.smallIcon
                    width: parent.width
                    y: parent.height - Theme.radius

                    Plate {
                    }
                    Label {
                        id: orbTimer
                        align: Text.AlignHCenter
                        anchors.fill: parent
                        anchors.margins: 2
                        size: Theme.captionSize
                    }
                }
            }
            PlanetHudButton {
                id: advert
                objectName: "Ad Offer Button"
                icon: "icon_advert"
                key: "@A_Hud_AdOffer"
                visible: false
                onClicked: screen.OnWatchAd()

                RadialProgress {
                    id: advertCountdown
                    anchors.fill: parent
                    anchors.margins: 2
                    fill: Theme.money
                    thickness: 3
                }
            }
        }
        StatusBar {
            id: status
            timeOrbButton: orb
            timeOrbLabel: orbTimer
            width: Display.portrait ? parent.width : 0.45 * parent.width
            cells.onClicked: screen.OnIAPButton()
        }
        MissionBar {
            id: mission
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: Display.portrait ? parent.width : 0.42 * parent.width
            onClicked: screen.ShowMissionProgress()
        }
    }
    // What rises from a region or names its neighbours' effects is drawn over the buttons at the sides, so that
    // a building by the edge of the screen shows it too. Touches go through it.
    Item {
        id: floating
        anchors.fill: parent

        PopUpPool {
        }
        RegionInfoDisplay {
        }
    }
    BoostChoice {
        bar: boosts
    }
    TimeOrbFlash {
        id: orbFlash
    }
}
