import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    component Offer: ProductOffer {
        maker: "Storage"
        named: false
    }

    BM_SelectStorageProduct {
        m_HeaderKey: "@PR_SelectProduct"
        m_OverviewText: overview
    }
    GridLayout {
        columnSpacing: Theme.gap
        columns: Display.portrait ? 3 : 5
        rowSpacing: Theme.gap

        Offer {
            product: "Food"
        }
        Offer {
            product: "Ore"
        }
        Offer {
            product: "Crystals"
        }
        Offer {
            product: "Gas"
        }
        Offer {
            product: "ConstructionMaterials"
        }
        Offer {
            product: "ComputerParts"
        }
        Offer {
            product: "QuantumBatteries"
        }
        Offer {
            product: "Robots"
        }
        Offer {
            product: "FusionEngines"
        }
    }
    Paragraph {
        id: overview
        align: Text.AlignHCenter
    }
}
