import QtQuick
import QtQuick.Layouts
import Starstead

// A raised button around a row of any content.
Button {
    id: tile

    default property alias items: row.data
    readonly property alias backdrop: backdrop.data

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: Math.max(row.implicitHeight + Theme.radius, Theme.touch)

    content: [
        Rectangle {
            id: backdrop
            anchors.fill: parent
            border.color: Theme.line
            color: Theme.raised
            radius: Theme.radius
        },
        RowLayout {
            id: row

            readonly property bool holdsContent: true
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap - 2
        }
    ]
}
