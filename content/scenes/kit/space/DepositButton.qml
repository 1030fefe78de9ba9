import QtQuick
import QtQuick.Layouts
import Starstead

// How much of a deposit a planet has; a tap explains it.
Button {
    id: deposit

    property alias icon: sprite.name
    property alias key: name.key
    readonly property alias bar: bar

    Layout.fillWidth: true
    implicitHeight: rows.implicitHeight + Theme.margin

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.raised
    }

    ColumnLayout {
        id: rows
        anchors.centerIn: parent
        spacing: Theme.tight / 2

        Sprite {
            id: sprite
            Layout.alignment: Qt.AlignHCenter
            size: Theme.wide + Theme.gap
        }
        Caption {
            id: name
            Layout.alignment: Qt.AlignHCenter
        }
        Segments {
            id: bar
            Layout.alignment: Qt.AlignHCenter
            five: false
        }
    }
}
