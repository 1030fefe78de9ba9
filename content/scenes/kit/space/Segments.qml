import QtQuick
import QtQuick.Layouts
import Starstead

// Three or five segments, for a `RatingBar` reference.
RowLayout {
    id: bar

    property bool five: true
    property real size: Theme.smallIcon

    Layout.fillWidth: false
    spacing: Theme.tight / 2

    RatingBar { m_Segments: [first, second, third, fourth, fifth] }
    Sprite { id: first; size: bar.size }
    Sprite { id: second; size: bar.size }
    Sprite { id: third; size: bar.size }
    Sprite { id: fourth; size: bar.size; visible: bar.five }
    Sprite { id: fifth; size: bar.size; visible: bar.five }
}
