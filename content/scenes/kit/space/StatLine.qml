import QtQuick
import QtQuick.Layouts
import Starstead

// An icon, what it counts, and the figure at the end of the row; read as one.
RowLayout {
    property alias icon: sprite.name
    property alias key: caption.key
    property alias ink: value.ink
    readonly property alias label: value

    spacing: Theme.gap

    AccessibleLabel {
    }
    Sprite {
        id: sprite
    }
    Label {
        id: caption
        Layout.fillWidth: true
        ink: Theme.muted
    }
    Heading {
        id: value
    }
}
