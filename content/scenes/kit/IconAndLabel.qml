import QtQuick
import QtQuick.Layouts
import Starstead

// The centred face of a button; either part may be empty.
RowLayout {
    readonly property alias label: label
    readonly property alias sprite: sprite

    anchors.centerIn: parent
    spacing: Theme.gap
    width: Math.min(implicitWidth, parent.width - Theme.margin)

    Sprite {
        id: sprite

        visible: name !== ""
    }
    Label {
        id: label

        Layout.fillWidth: true
        align: Text.AlignHCenter
        bold: true
        objectName: "Label"
        visible: text !== ""
    }
}
