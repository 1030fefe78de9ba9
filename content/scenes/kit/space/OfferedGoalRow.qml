import QtQuick
import QtQuick.Layouts
import Starstead

// One goal of a mission; it hides without a text.
RowLayout {
    readonly property alias label: label

    visible: label.text !== ""
    spacing: Theme.gap

    Sprite {
        name: "missionobjective"
    }
    Paragraph {
        id: label
    }
}
