import QtQuick
import QtQuick.Layouts
import Starstead

// One rating of a ship, as a bar and, for the screen reader, in words.
RowLayout {
    property alias icon: sprite.name
    property alias key: caption.key
    readonly property alias bar: bar
    readonly property alias words: words

    spacing: Theme.gap

    Sprite {
        id: sprite
    }
    Label {
        id: caption
        Layout.fillWidth: true
        reader.enabled: false
    }
    Label {
        id: words
    }
    Segments {
        id: bar
    }
}
