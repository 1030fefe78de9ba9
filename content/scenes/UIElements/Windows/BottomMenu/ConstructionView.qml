import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    BM_UnderConstruction {
        m_HeaderKey: "@B_ConstructionSite"
        m_BuildingNameLabel: name
    }
    Heading {
        id: name
        Layout.topMargin: Theme.wide
        Layout.fillWidth: true
    }
    Note {
        key: "@B_ConstructionSiteInfo"
    }
    Spacer {
    }
}
