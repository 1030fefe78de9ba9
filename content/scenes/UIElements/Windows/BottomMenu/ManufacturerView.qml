import QtQuick
import QtQuick.Layouts
import Starstead

MenuPage {
    id: view

    required property BottomMenu menu
    readonly property alias button: button
    readonly property alias sprite: sprite
    readonly property alias label: label

    Tile {
        id: button
        Layout.fillHeight: true
        Layout.maximumHeight: Theme.hugeIcon
        onClicked: view.menu.ProductSelectionClicked()

        TutorialHighlightObject2D {
        }
        Sprite {
            id: sprite
            size: Theme.icon + Theme.gap
        }
        Paragraph {
            id: label
            bold: true
        }
        Chevron {
        }
    }
}
