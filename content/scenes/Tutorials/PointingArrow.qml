import QtQuick
import Starstead

// An arrow that points to the right, at this item's origin, and keeps `clearance` away from it.
Item {
    id: arrow

    property real bob
    property real clearance
    // From the tip to the end of the shaft, as far as it bobs.
    readonly property real length: shaft.width + Theme.radius

    visible: false

    SequentialAnimation on bob  {
        loops: Animation.Infinite
        running: arrow.visible

        NumberAnimation {
            to: Theme.radius
            duration: 2 * Theme.slide
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            to: 0
            duration: 2 * Theme.slide
            easing.type: Easing.InQuad
        }
    }

    Sprite {
        id: shaft
        name: "tutorial_arrow"
        size: Theme.touch + Theme.gap
        x: -width - arrow.clearance - arrow.bob
        y: -height / 2
    }
}
