import QtQuick
import QtQuick.Layouts
import "Shop"
import Starstead

WindowFrame {
    bare: true
    titleKey: "@G_Shop"
    window: WindowShop {
        id: shop
        m_AdOffer: adOffer
        m_Award: award
        m_BoosterOffers: [smallKits, largeKits, smallResearch, largeResearch]
        m_BundleButtons: [explorer, builder, weekend]
        m_OfflineBlocker: offline
        m_Pages: [energyPage, boosterPage, bundlePage]
        m_TabButtons: [energyTab, boosterTab, bundleTab]
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.radius

        ShopAwardAnimation {
            id: award
            m_AnimationContainer: gained
            m_EnergyCellCounter: cells
            m_GainedCountLabel: gainedCount
            m_GainedNameLabel: gainedName
            m_GainedSprite: gainedPicture.sprite
            m_ItemCounters: [superiorKits, rareKits, epicKits, boosters, orbs, cash, xp]
        }

        Card {
            GridLayout {
                columns: Display.portrait ? 4 : 8
                rowSpacing: Theme.gap

                ItemCounter {
                    id: cells
                    ink: Theme.energy
                    label.objectName: "Shop Energy Cells"
                }
                ItemCounter {
                    id: orbs
                    itemId: "TimeOrb"
                }
                ItemCounter {
                    id: cash
                    itemId: "CashContainer"
                }
                ItemCounter {
                    id: xp
                    itemId: "XPBoost"
                }
                ItemCounter {
                    id: superiorKits
                    itemId: "UpgradeKit_Small"
                }
                ItemCounter {
                    id: rareKits
                    itemId: "UpgradeKit_Medium"
                }
                ItemCounter {
                    id: epicKits
                    itemId: "UpgradeKit_Large"
                }
                ItemCounter {
                    id: boosters
                    itemId: "ResearchBoost_Medium"
                }
            }
        }

        RowLayout {
            spacing: Theme.gap

            Tab {
                id: energyTab
                group: "Shop"
                key: "@G_ShopTabEnergyCells"
                onClicked: shop.OnEnergyCellsTab()
            }
            Tab {
                id: boosterTab
                group: "Shop"
                key: "@G_ShopTabBoosters"
                onClicked: shop.OnBoostersTab()
            }
            Tab {
                id: bundleTab
                group: "Shop"
                key: "@G_ShopTabBundles"
                onClicked: shop.OnBundlesTab()
            }
        }

        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true

            ShopPage {
                id: energyPage

                Card {
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1

                    Showpiece {
                        glow: Theme.energy
                        icon: "energy_cell"
                    }
                    Title {
                        id: adAmount
                        Layout.alignment: Qt.AlignHCenter
                        ink: Theme.energy
                    }
                    Paragraph {
                        align: Text.AlignHCenter
                        ink: Theme.muted
                        key: "@G_ShopEnergyInfo"
                        size: Theme.captionSize
                    }
                }
                Card {
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1

                    ShopAdOffer {
                        id: adOffer
                        m_AmountLabel: adAmount
                        m_Hint: adHint
                        m_StateLabel: adState
                        m_WatchButton: watch
                    }
                    Heading {
                        id: adState
                        Layout.fillWidth: true
                        align: Text.AlignHCenter
                    }
                    Paragraph {
                        id: adHint
                        align: Text.AlignHCenter
                        ink: Theme.muted
                        key: "@G_ShopAdHint"
                    }
                    PrimaryButton {
                        id: watch
                        Layout.fillWidth: true
                        icon: "icon_advert"
                        key: "@G_ShopWatch"
                        reader.key: "@A_ShopECWatchVideo"
                        onClicked: adOffer.WatchVideoForEnergyCells()
                    }
                }
            }

            ShopPage {
                id: boosterPage

                BoosterCard {
                    id: smallKits
                    icon: "UpgradeKit_Superior"
                    itemId: "UpgradeKitBundle_Small"
                    nameKey: "@G_ShopSmallUpgradePack"
                    shop: shop
                    spokenKey: "@A_ShopBuySmallUpgradePack"
                }
                BoosterCard {
                    id: largeKits
                    icon: "UpgradeKit_Epic"
                    itemId: "UpgradeKitBundle_Large"
                    nameKey: "@G_ShopLargeUpgradePack"
                    shop: shop
                    spokenKey: "@A_ShopBuyLargeUpgradePack"
                }
                BoosterCard {
                    id: smallResearch
                    icon: "research_booster"
                    itemId: "ResearchBoostBundle_Small"
                    nameKey: "@G_ShopSmallResearchPack"
                    shop: shop
                    spokenKey: "@A_ShopBuySmallBooserKit"
                }
                BoosterCard {
                    id: largeResearch
                    icon: "icon_research"
                    itemId: "ResearchBoostBundle_Large"
                    nameKey: "@G_ShopLargeResearchPack"
                    shop: shop
                    spokenKey: "@A_ShopBuyLargeBooserKit"
                }
            }

            ShopPage {
                id: bundlePage

                BundleCard {
                    id: explorer
                    icon: "icon_exploration"
                    itemId: "bundle_explorersbundle"
                    shop: shop
                }
                BundleCard {
                    id: builder
                    icon: "icon_newbuilding"
                    itemId: "bundle_constructorbundle"
                    shop: shop
                }
                BundleCard {
                    id: weekend
                    icon: "cargobox"
                    isWeekendDeal: true
                    itemId: "bundle_weekenddeal"
                    shop: shop
                    visible: false
                }
            }

            ColumnLayout {
                id: gained
                anchors.centerIn: parent
                visible: false

                TweenScale {
                    autoPlay: true
                    duration: 0.4
                    easing.type: Easing.OutBack
                }
                Showpiece {
                    id: gainedPicture
                    glow: Theme.money
                    size: 2.5 * Theme.hugeIcon
                }
                Title {
                    id: gainedName
                    Layout.alignment: Qt.AlignHCenter
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Theme.touch

                    Title {
                        id: gainedCount
                        anchors.centerIn: parent
                        ink: Theme.good
                        size: Theme.displaySize

                        TweenAlpha {
                            autoPlay: true
                            duration: 0.3
                        }
                        TweenScale {
                            autoPlay: true
                            duration: 0.3
                            from: 2.5
                        }
                    }
                }
            }

            Card {
                id: offline
                padding: Theme.wide
                visible: false
                width: parent.width

                Sprite {
                    Layout.alignment: Qt.AlignHCenter
                    name: "icon_cloud"
                    size: Theme.hugeIcon
                }
                Heading {
                    Layout.alignment: Qt.AlignHCenter
                    key: "@G_NoConnection"
                }
                Paragraph {
                    align: Text.AlignHCenter
                    ink: Theme.muted
                    key: "@G_ShopOffline"
                }
            }
        }
    }
}
