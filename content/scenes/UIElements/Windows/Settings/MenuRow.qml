import QtQuick
import QtQuick.Layouts
import Starstead

// A row that leads somewhere else.
Button {
    id: row

    property alias icon: icon.name
    property alias key: label.key

    Layout.fillWidth: true
    Layout.preferredWidth: 1

    Rectangle {
        anchors.fill: parent
        color: row.pressed ? Theme.selected : Theme.raised
        radius: Theme.radius
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.radius
        anchors.rightMargin: Theme.radius
        spacing: Theme.radius

        Sprite {
            id: icon
        }
        Label {
            id: label
            Layout.fillWidth: true
            bold: true
        }
        Sprite {
            name: "icon_right"
            opacity: Theme.disabledOpacity
            size: Theme.smallIcon
        }
    }
}
