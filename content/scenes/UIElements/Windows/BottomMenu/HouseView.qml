import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    BM_ResidentialBuilding {
        m_Occupancy: occupancy.label
        m_FoodConsumptionThisBuilding: food.label
        m_FoodConsumptionPerColonist: ration.label
        m_CapacityLoweredNote: lowered
    }
    Card {
        Layout.fillHeight: true
        padding: Theme.gap

        StatRow {
            id: occupancy
            icon: "population"
            key: "@B_Menu_Occupancy"
            label.objectName: "House Occupancy"
        }
        Note {
            id: lowered
            objectName: "Capacity Lowered"
            key: "@B_Menu_CapacityLowered"
            visible: false
        }
        StatRow {
            id: food
            icon: "food"
            key: "@B_Menu_Food"
        }
        StatRow {
            id: ration
            icon: "lower_foodconsumption"
            key: "@B_Menu_FoodPerColonist"
        }
    }
}
