import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    BM_ResidentialDetails {
        m_HeaderKey: "@B_Menu_HousingHeader"
        m_AllBuildings: count
        m_Occupancy: occupancy.label
        m_OccupancyRate: rate.label
    }
    PictureAndText {
        sprite.name: "buildingicon_Residential"

        Heading {
            id: count
            Layout.fillWidth: true
        }
    }
    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        StatCard {
            id: occupancy
            icon: "population"
            key: "@B_Menu_Occupancy"
            size: Theme.headingSize
        }
        StatCard {
            id: rate
            icon: "icon_residential"
            key: "@B_Menu_OccupancyRate"
            size: Theme.headingSize
        }
    }
}
