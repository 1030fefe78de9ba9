import QtQuick
import Starstead

// A card that stands on a backdrop instead of a panel.
Card {
    fill: Theme.panel

    data: Rectangle {
        anchors.fill: parent
        border.color: Theme.line
        color: "transparent"
        radius: Theme.radius
    }
}
