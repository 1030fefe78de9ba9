import QtQuick
import Starstead

// One segment of a rating. A lit one is also filled, so that colour alone does not tell it.
Sprite {
    id: segment

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: width / 2
        color: Theme.good
        visible: segment.name === "button_small_normal"
    }
}
