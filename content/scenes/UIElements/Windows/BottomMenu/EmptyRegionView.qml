import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    id: view

    required property BottomMenu menu

    BM_EmptyRegion {
        m_HeaderKey: "@G_EmptyRegionHeader"
        m_BuildButton: build
    }
    PictureAndText {
        sprite.name: "icon_build"

        Paragraph {
            key: "@B_Menu_EmptyRegionInfo"
        }
    }
    PrimaryButton {
        id: build
        Layout.fillWidth: true
        key: "@B_Menu_BuildHere"
        onClicked: view.menu.ShowBuildMenu()
    }
}
