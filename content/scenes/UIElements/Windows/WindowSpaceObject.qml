import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    id: frame

    preferredWidth: planet.visible ? 15 * Theme.touch : 8 * Theme.touch
    preferredHeight: pages.implicitHeight
    window: WindowSpaceObject {
        id: window
        m_HeaderLabel: frame.header
        m_ContainerPlanet: planet
        m_ContainerComplete: completed
        m_ContainerWormhole: wormhole
        m_ContainerAsteroidField: field
    }

    ColumnLayout {
        id: pages
        anchors.fill: parent

        PlanetOffer {
            id: planet
            onColonize: window.ColonizePlanet()
        }

        ColumnLayout {
            id: completed
            visible: false
            spacing: Theme.gap

            CompletedPlanetPage {
                m_Colonists: colonists.label
                m_Buildings: buildings.label
                m_Regions: regions.label
                m_XPEarned: xp.label
            }
            Figure {
                icon: "checkmark"
                ink: Theme.good
                label.key: "@S_Colonized"
            }

            Card {
                StatLine {
                    id: colonists
                    icon: "population"
                    key: "@PR_Product_Population"
                }
                StatLine {
                    id: buildings
                    icon: "icon_build"
                    key: "@G_Buildings"
                }
                StatLine {
                    id: regions
                    icon: "hexes"
                    key: "@S_Regions"
                }
                Divider {
                }
                StatLine {
                    id: xp
                    icon: "icon_xp"
                    key: "@S_XPEarned"
                    ink: Theme.experience
                }
            }
        }

        ColumnLayout {
            id: wormhole
            visible: false
            spacing: Theme.gap

            WormholePage {
                m_SectorRequirement_01Label: requirement
                m_Requirement_01_Completed: met
                m_SectorRewards: [firstReward, secondReward]
                m_JumpButton: jump
                m_TravelWarningJumpLabel: jumpWarning
            }
            Paragraph {
                key: "@S_WormholeDesc"
                ink: Theme.muted
            }

            Card {
                Caption {
                    key: "@S_Requirement"
                }
                RowLayout {
                    spacing: Theme.gap

                    Sprite {
                        name: "icon_JunglePlanet"
                        size: Theme.wide + Theme.gap
                    }
                    Heading {
                        id: requirement
                        Layout.fillWidth: true
                    }
                    Sprite {
                        id: met
                        name: "checkmark"
                    }
                }
            }

            Card {
                Caption {
                    key: "@S_Rewards"
                }
                SpaceReward {
                    id: firstReward
                }
                SpaceReward {
                    id: secondReward
                }
            }

            Paragraph {
                id: jumpWarning
                align: Text.AlignHCenter
                ink: Theme.warning
            }
            PrimaryButton {
                id: jump
                objectName: "Jump"
                Layout.fillWidth: true
                key: "@S_Hyperjump"
                onClicked: window.JumpThroughWormhole()
            }
        }

        ColumnLayout {
            id: field
            visible: false
            spacing: Theme.gap

            AsteroidFieldPage {
                m_EnergyCellCostLabel: price
                m_ProspectingCostInfoLabel: costInfo
                m_ProspectButton: prospect
                m_ProspectTravelWarningJumpLabel: fieldWarning
            }
            Paragraph {
                key: "@S_AsteroidFieldDesc"
                ink: Theme.muted
            }

            Card {
                RowLayout {
                    spacing: Theme.gap

                    Sprite {
                        name: "resources"
                        size: Theme.touch
                    }
                    Paragraph {
                        id: costInfo
                    }
                    SpacePrice {
                        id: price
                        size: Theme.titleSize
                    }
                }
            }

            Paragraph {
                id: fieldWarning
                key: "@S_YouMustTravelFirst"
                align: Text.AlignHCenter
                ink: Theme.warning
            }

            RowLayout {
                spacing: Theme.gap

                SecondaryButton {
                    key: "@S_GetEnergyCells"
                    icon: "icon_shop"
                    onClicked: window.OpenShopScreen()
                }
                PrimaryButton {
                    id: prospect
                    objectName: "Prospect"
                    Layout.fillWidth: true
                    key: "@S_Prospect"
                    reader.key: "@A_AsteroidFieldProspectButton"
                    onClicked: window.ShowAsteroidProspectingObject()
                }
            }
        }
    }
}
