import QtQuick
import QtQuick.Layouts
import Starstead

// A figure with its name. The screen reader takes it as one stop.
RowLayout {
    property alias icon: sprite.name
    property alias key: caption.key
    readonly property alias label: label

    Layout.fillHeight: false
    Layout.fillWidth: true
    spacing: Theme.gap - 2

    AccessibleLabel {
    }
    Sprite {
        id: sprite
        size: Theme.sheetRadius
    }
    // A long name takes a second line rather than squeeze the figure.
    Caption {
        id: caption
        Layout.fillWidth: true
        wrap: true
    }
    Label {
        id: label
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        align: Text.AlignRight
        bold: true
    }
}
