import QtQuick
import QtQuick.Layouts
import Starstead

// The links on one side of a building, and what flows through them.
RowLayout {
    property alias icon: arrow.name
    property alias key: caption.key
    readonly property alias plate: plate
    readonly property alias count: count
    readonly property alias rate: rate

    spacing: Theme.gap - 2

    AccessibleLabel {
    }
    Sprite {
        id: plate

        Sprite {
            id: arrow
            anchors.centerIn: parent
            size: Theme.radius
        }
    }
    Caption {
        id: caption
    }
    Label {
        id: count
        size: Theme.captionSize
    }
    Label {
        id: rate
        Layout.fillWidth: true
        align: Text.AlignRight
        bold: true
    }
}
