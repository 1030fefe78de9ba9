import QtQuick
import Starstead

// A round button that shows only an icon. `key` is what the screen reader calls it.
Button {
    id: button

    property color fill: Theme.raised
    property alias icon: sprite.name
    property string key
    readonly property alias sprite: sprite

    reader.key: key

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        border.color: button.fill.a > 0 ? Theme.line : button.fill
        color: button.fill
        radius: height / 2
    }
    Sprite {
        id: sprite

        anchors.centerIn: parent
    }
}
