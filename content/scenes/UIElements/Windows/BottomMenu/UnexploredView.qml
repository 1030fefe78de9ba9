import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    BM_UnexploredRegion {
        id: page
        m_HeaderKey: "@G_Unexplored"
        m_Undiscovered_CostLabel: cost.label
        m_Undiscovered_TimeLabel: time.label
        m_ExploreButton: explore
        m_ShortfallLabel: shortfall
    }
    Note {
        Layout.fillHeight: true
        key: "@B_Menu_ExploreInfo"
    }
    Card {
        StatRow {
            id: cost
            icon: "topbar_icon_cash"
            key: "@B_Menu_Cost"
            label.objectName: "Exploration Cost"
        }
        StatRow {
            id: time
            icon: "icon_time"
            key: "@B_Menu_Time"
        }
    }
    Note {
        id: shortfall
        ink: Theme.bad
        visible: text !== ""
    }
    PrimaryButton {
        id: explore
        objectName: "Explore Button"
        Layout.fillWidth: true
        key: "@B_Menu_Explore"
        onClicked: page.ExploreTile()

        TutorialHighlightObject2D {
        }
    }
}
