import QtQuick
import Starstead

// An arrow that points to the right, at this item's origin, and keeps `clearance` away from it.
Item {
    id: arrow

    property real clearance
    property real bob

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
        name: "tutorial_arrow"
        size: Theme.touch + Theme.gap
        x: -width - Math.min(arrow.clearance, Theme.wide) - arrow.bob
        y: -height / 2
    }
}
