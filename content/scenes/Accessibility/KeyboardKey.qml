import QtQuick
import QtQuick.Layouts
import Starstead

// A key of the screen reader's keyboard, `span` letter keys wide.
Button {
    id: key

    property alias icon: sprite.name
    property real span: 1
    readonly property alias sprite: sprite
    property alias text: label.text

    Layout.fillWidth: true
    Layout.preferredWidth: span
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
