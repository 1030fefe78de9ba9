import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    BM_ProductionDetails {
        m_BuildingSprite: about.sprite
        m_BuildingProduction: own.label
        m_GlobalProduction: total.label
        m_NumBuildings: count
    }
    PictureAndText {
        id: about

        Heading {
            id: count
            Layout.fillWidth: true
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        StatCard {
            id: own
            icon: "cog"
            key: "@B_Menu_ThisBuilding"
            size: Theme.headingSize
        }
        StatCard {
            id: total
            icon: "hexes"
            key: "@B_Menu_WholeColony"
            size: Theme.headingSize
        }
    }
}
