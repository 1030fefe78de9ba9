import QtQuick
import QtQuick.Layouts
import Starstead

// A straight bar. A tint set by the game replaces `fill`.
ProgressBarWidget {
    id: bar

    property color fill: Theme.accent

    Layout.fillWidth: true
    implicitHeight: Theme.track
    implicitWidth: 2 * Theme.touch

    Rectangle {
        anchors.fill: parent
        color: Theme.line
        radius: height / 2
    }
    Rectangle {
        color: Qt.colorEqual(bar.color, "white") ? bar.fill : Theme.tones[bar.color.toString()] ?? bar.color
        height: parent.height
        radius: height / 2
        width: bar.value > 0 ? Math.max(bar.value * parent.width, height) : 0
    }
}
