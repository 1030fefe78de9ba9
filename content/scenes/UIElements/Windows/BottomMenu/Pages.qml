import QtQuick
import QtQuick.Layouts
import Starstead

// All pages of the bottom menu; one at most is shown. Those of a family share a scene and differ in their component.
ColumnLayout {
    id: pages

    required property BottomMenu menu

    Layout.maximumHeight: Infinity
    spacing: 0

    UnexploredView {
    }
    EmptyRegionView {
        menu: pages.menu
    }
    BuildMenuView {
        menu: pages.menu
    }
    BuildingListView {
    }
    ConstructionView {
    }
    SpecialRegionView {
    }
    ArtifactView {
    }
    ColonyBaseView {
        menu: pages.menu
    }
    MissionView {
    }
    ResearchView {
    }
    HouseView {
    }
    HousingDetailsView {
    }
    ProducerView {
        id: farm

        BM_HydroFarm {
            m_DescriptionLabel: farm.description
        }
    }
    ProducerView {
        id: mine

        BM_Mine {
            m_DescriptionLabel: mine.description
        }
    }
    ProducerView {
        id: gas

        BM_GasHarvester {
            m_DescriptionLabel: gas.description
        }
    }
    ProducerView {
        id: crystals

        BM_CrystalExtractor {
            m_DescriptionLabel: crystals.description
        }
    }
    ProductionDetailsView {
    }
    ManufacturerView {
        id: factory
        button.objectName: "Factory Product Button"
        menu: pages.menu

        BM_Factory {
            m_ProductButton: factory.button
            m_CurrentProduct: factory.sprite
            m_ProductLabel: factory.label
        }
    }
    ManufacturerView {
        id: robotics
        button.objectName: "Robotics Product Button"
        menu: pages.menu

        BM_RoboticsCenter {
            m_ProductButton: robotics.button
            m_CurrentProduct: robotics.sprite
            m_ProductLabel: robotics.label
        }
    }
    RecipeView {
        id: factoryRecipe
        page: factoryDetails

        BM_FactoryProductDetails {
            id: factoryDetails
            m_Recipe: factoryRecipe
            m_ChangeProductButton: factoryRecipe.changeButton
        }
    }
    RecipeView {
        id: roboticsRecipe
        page: roboticsDetails

        BM_RoboticsCenterProductDetails {
            id: roboticsDetails
            m_Recipe: roboticsRecipe
            m_ChangeProductButton: roboticsRecipe.changeButton
        }
    }
    RecipeChoiceView {
        id: factoryChoice
        accept.objectName: "Factory Product Accept Button"
        accept.onClicked: factoryChoicePage.AcceptChanges()

        offers: [
            ProductOffer {
                maker: "Factory"
                product: "ConstructionMaterials"
            },
            ProductOffer {
                maker: "Factory"
                product: "ComputerParts"
            },
            ProductOffer {
                maker: "Factory"
                product: "QuantumBatteries"
            }
        ]

        BM_SelectFactoryProduct {
            id: factoryChoicePage
            m_HeaderKey: "@PR_SelectProduct"
            m_OverviewKey: "@PR_FactoryNowProduces"
            m_OverviewText: factoryChoice.overview
            m_AcceptButton: factoryChoice.accept
        }
    }
    RecipeChoiceView {
        id: roboticsChoice
        accept.objectName: "Robotics Product Accept Button"
        accept.onClicked: roboticsChoicePage.AcceptChanges()

        offers: [
            ProductOffer {
                maker: "Robotics"
                product: "Robots"
            },
            ProductOffer {
                maker: "Robotics"
                product: "FusionEngines"
            }
        ]

        BM_SelectRoboticsCenterProduct {
            id: roboticsChoicePage
            m_HeaderKey: "@PR_SelectProduct"
            m_OverviewKey: "@PR_RoboticCenterNowProduces"
            m_OverviewText: roboticsChoice.overview
            m_AcceptButton: roboticsChoice.accept
        }
    }
    StorageView {
        menu: pages.menu
    }
    StorageChoiceView {
    }
    SaleView {
    }
    TradePortView {
    }
    CommerceView {
        menu: pages.menu
    }
    CommercialTasksView {
    }
    RevenueView {
    }
    EffectView {
        id: park

        BM_CommunityPark {
            m_BuildingSprite: park.sprite
            m_DescriptionLabel: park.description
            m_EffectLabel: park.effect
        }
    }
    EffectView {
        id: hospital

        BM_Hospital {
            m_BuildingSprite: hospital.sprite
            m_DescriptionLabel: hospital.description
            m_EffectLabel: hospital.effect
        }
    }
    EffectView {
        id: filtration

        BM_SalineFiltrationPlant {
            m_BuildingSprite: filtration.sprite
            m_DescriptionLabel: filtration.description
            m_EffectLabel: filtration.effect
        }
    }
    EffectView {
        id: sensors

        BM_SensorArray {
            m_BuildingSprite: sensors.sprite
            m_DescriptionLabel: sensors.description
            m_EffectLabel: sensors.effect
        }
    }
    EffectView {
        id: atmosphere

        BM_AtmosphericProcessor {
            m_BuildingSprite: atmosphere.sprite
            m_DescriptionLabel: atmosphere.description
            m_EffectLabel: atmosphere.effect
        }
    }
    WorkersView {
    }
    UpgradeView {
    }
    BoostsView {
    }
}
