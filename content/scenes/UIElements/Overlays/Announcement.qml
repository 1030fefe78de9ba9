import QtQuick
import Starstead

// A floating text on a dark plate, which keeps it readable over the brightest ground.
AnimatedText {
    id: label

    anchors.horizontalCenter: parent.horizontalCenter
    size: Theme.titleSize
    width: Math.min(implicitWidth, parent.width - 2 * Theme.touch)
    y: 0.25 * parent.height

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.panel
        height: label.height + 2 * Theme.tight
        opacity: label.text === "" ? 0 : label.entering * (1 - label.leaving)
        radius: Theme.sheetRadius
        width: label.width + 2 * Theme.margin
        y: -Theme.tight - label.progress * Theme.touch
        z: -1
    }
}
