import QtQuick
import Starstead

// A key of the screen reader's keyboard; the keyboard places and sizes it.
Button {
    id: key

    property alias icon: sprite.name
    readonly property alias sprite: sprite
    property alias text: label.text

    reader.m_ReadType: false

    Rectangle {
        anchors.fill: parent
        color: key.highlighted ? Theme.selected : Theme.raised
        radius: Theme.gap
    }
    Label {
        id: label

        align: Text.AlignHCenter
        anchors.fill: parent
        plain: true
        size: Theme.headingSize
    }
    Sprite {
        id: sprite

        anchors.centerIn: parent
    }
}
