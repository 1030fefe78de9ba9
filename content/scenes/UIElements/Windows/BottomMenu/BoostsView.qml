import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    component Offer: Tile {
        Layout.fillHeight: true

        UIBoostSlot {
            m_BoostDescription: description
            m_ECCostLabelTween: price.flash
            m_ECCostLabelTweenScale: price.jolt
        }
        TutorialHighlightObject2D {
        }
        Sprite {
            name: "icon_boost"
            size: Theme.icon + Theme.gap
        }
        Note {
            id: description
            ink: Theme.text
        }
        CellPrice {
            id: price
        }
    }

    BM_BoostSelection {
        id: page
        m_HeaderKey: "@G_BoostReady"
        m_BoostSlots: [first, second, third]
    }
    Offer {
        id: first
        objectName: "Boost Offer 0"
        onClicked: page.BoostSlotClicked(0)
    }
    Offer {
        id: second
        objectName: "Boost Offer 1"
        onClicked: page.BoostSlotClicked(1)
    }
    // Only housing has a third offer.
    Offer {
        id: third
        objectName: "Boost Offer 2"
        onClicked: page.BoostSlotClicked(2)
    }
    SecondaryButton {
        Layout.fillWidth: true
        icon: "energy_cell"
        key: "@B_Menu_GetCells"
        onClicked: page.GoToShop()
    }
}
