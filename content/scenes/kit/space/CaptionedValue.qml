import QtQuick
import QtQuick.Layouts
import Starstead

// A value below its caption.
ColumnLayout {
    property alias key: caption.key
    property alias size: value.size
    property alias ink: value.ink
    readonly property alias label: value

    spacing: 0

    Caption {
        id: caption
        Layout.alignment: Qt.AlignHCenter
    }
    Label {
        id: value
        Layout.alignment: Qt.AlignHCenter
        bold: true
    }
}
