import QtQuick
import Starstead

// A flash and a ring that spread from the middle of its parent each time that play() is called.
Item {
    id: burst

    property color color: Theme.energy
    property real reach: Theme.hugeIcon
    property real progress: 1

    function play() {
        spread.restart();
    }

    anchors.centerIn: parent
    opacity: 1 - progress

    NumberAnimation {
        id: spread
        duration: 4 * Theme.slide
        easing.type: Easing.OutCubic
        from: 0
        property: "progress"
        target: burst
        to: 1
    }
    Rectangle {
        anchors.centerIn: parent
        border.color: burst.color
        border.width: Theme.tight
        color: Qt.alpha(burst.color, 0.3)
        height: width
        radius: width / 2
        width: 2 * burst.reach * burst.progress
    }
}
