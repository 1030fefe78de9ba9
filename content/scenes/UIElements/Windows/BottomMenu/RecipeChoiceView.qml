import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    readonly property alias offers: offers.data
    readonly property alias overview: overview
    readonly property alias accept: accept

    RowLayout {
        id: offers
        spacing: Theme.gap
    }
    Note {
        id: overview
        align: Text.AlignHCenter
    }
    PrimaryButton {
        id: accept
        Layout.fillWidth: true
        key: "@B_Menu_Accept"

        TutorialHighlightObject2D {
        }
    }
}
