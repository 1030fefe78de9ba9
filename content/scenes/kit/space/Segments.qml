import QtQuick
import QtQuick.Layouts
import Starstead

// Three or five segments, for a `RatingBar` reference.
RowLayout {
    id: bar

    property bool five: true
    property real size: Theme.radius + 2

    Layout.fillWidth: false
    spacing: Theme.tight

    RatingBar {
        m_Segments: [first, second, third, fourth, fifth]
    }
    Segment {
        id: first
        size: bar.size
    }
    Segment {
        id: second
        size: bar.size
    }
    Segment {
        id: third
        size: bar.size
    }
    Segment {
        id: fourth
        size: bar.size
        visible: bar.five
    }
    Segment {
        id: fifth
        size: bar.size
        visible: bar.five
    }
}
