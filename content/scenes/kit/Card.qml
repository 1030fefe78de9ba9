import QtQuick
import QtQuick.Layouts
import Starstead

// A raised box that stacks its children in a column and is as tall as they are.
Widget {
    id: card

    default property alias content: column.data
    property color fill: Theme.raised
    property real padding: Theme.radius
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding
    implicitWidth: column.implicitWidth + 2 * padding

    data: [
        Rectangle {
            anchors.fill: parent
            color: card.fill
            radius: Theme.radius
        },
        ColumnLayout {
            id: column

            readonly property bool holdsContent: true

            anchors.fill: parent
            anchors.margins: card.padding
            spacing: Theme.gap
        }
    ]
}
