import QtQuick
import QtQuick.Layouts
import Starstead

// A button of the HUD that holds a row of anything.
Button {
    id: button

    default property alias parts: row.data
    readonly property alias dot: dot

    implicitWidth: row.implicitWidth + 2 * Theme.radius
    implicitHeight: Math.max(Theme.touch, row.implicitHeight + 2 * Theme.gap)

    content: [
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.panel
            border.color: Theme.line
        },
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: Theme.radius
            anchors.rightMargin: Theme.radius
            spacing: Theme.gap
        },
        AttentionDot {
            id: dot
        }
    ]
}
