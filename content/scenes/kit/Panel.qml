import QtQuick
import Starstead

// The body of a sheet or a window. Touches on it never reach the world.
Widget {
    id: panel

    property color fill: Theme.panel
    property real radius: Theme.sheetRadius

    blocksTouches: true

    Rectangle {
        anchors.fill: parent
        border.color: Theme.line
        color: panel.fill
        radius: panel.radius
    }
}
