import QtQuick
import QtQuick.Layouts
import Starstead

// A figure on a card, with its name above it.
Card {
    property alias icon: figure.icon
    property alias key: caption.key
    property alias size: figure.size
    readonly property alias label: figure.label
    readonly property alias sprite: figure.sprite

    Layout.preferredWidth: 1
    padding: Theme.gap
    spacing: 2

    AccessibleLabel {
    }
    Caption {
        id: caption
        Layout.fillWidth: true
    }
    Figure {
        id: figure
        Layout.fillWidth: true
    }
}
