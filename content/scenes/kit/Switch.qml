import QtQuick
import QtQuick.Layouts
import Starstead

// A setting that is on or off: its name, and a switch at the end of the row.
Toggle {
    id: toggle

    property alias key: label.key
    readonly property alias label: label

    Layout.fillWidth: true
    framed: false
    implicitWidth: label.implicitWidth + groove.width + Theme.margin

    Label {
        id: label

        anchors.fill: parent
        anchors.rightMargin: groove.width + Theme.gap
        wrap: true
    }
    Rectangle {
        id: groove

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        color: toggle.checked ? Theme.accent : Theme.line
        height: Theme.icon + Theme.tight
        radius: height / 2
        width: Theme.touch

        Rectangle {
            color: toggle.checked ? Theme.accentInk : Theme.muted
            height: parent.height - 2 * y
            radius: height / 2
            width: height
            x: toggle.checked ? parent.width - width - y : y
            y: Theme.tight

            Behavior on x  {
                NumberAnimation {
                    duration: Theme.quick
                }
            }
        }
    }
}
