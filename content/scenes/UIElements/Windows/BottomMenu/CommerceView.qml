import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    id: view

    required property BottomMenu menu

    BM_CommercialComplex {
        m_SelectionText: choose
        m_CashOutputLabel: income.label
        m_NoTaskError: noTask
    }
    StatCard {
        id: income
        icon: "topbar_icon_cash"
        key: "@B_Menu_Income"
        label.objectName: "Commercial Income"
        size: Theme.headingSize
    }
    Note {
        id: noTask
        ink: Theme.bad
        key: "@B_Menu_NoTask"
    }
    PrimaryButton {
        id: choose
        objectName: "Commercial Task Button"
        Layout.fillWidth: true
        key: "@G_SelectTask"
        onClicked: view.menu.ShowProductionDetails()

        TutorialHighlightObject2D {
        }
    }
}
