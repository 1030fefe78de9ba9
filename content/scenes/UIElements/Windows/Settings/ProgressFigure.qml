import QtQuick
import QtQuick.Layouts
import Starstead

// A name and its number, read as one.
RowLayout {
    property alias icon: icon.name
    property alias key: name.key
    readonly property alias value: value

    spacing: Theme.gap

    AccessibleLabel {
    }
    Sprite {
        id: icon
    }
    Label {
        id: name
        Layout.fillWidth: true
    }
    Heading {
        id: value
    }
}
