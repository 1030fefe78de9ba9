import QtQuick
import QtQuick.Layouts
import Starstead

// An icon and its value. `spokenKey` names the figure for the screen reader, which cannot see the icon.
RowLayout {
    id: figure
    property alias icon: sprite.name
    property alias ink: label.ink
    readonly property alias label: label
    readonly property alias reader: label.reader
    property alias size: label.size
    property string spokenKey
    readonly property alias sprite: sprite
    property alias text: label.text
    Layout.fillWidth: false
    spacing: Theme.tight

    Sprite {
        id: sprite

        size: Math.round(label.size * 1.45)
    }
    Label {
        id: label

        Layout.fillWidth: true
        bold: true
        reader.m_Prefix: figure.spokenKey
    }
}
