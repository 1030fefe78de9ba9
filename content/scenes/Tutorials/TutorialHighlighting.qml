import QtQuick
import Starstead

// The blocker and the arrow of the timeline tutorials.
Item {
    id: highlighting

    readonly property rect opening: blocker.opening

    anchors.fill: parent

    TutorialUIBlocker {
        id: blocker
        m_UITouchBlocker: panels
    }
    TutorialHighlightArrow {
        m_Arrow: arrow
    }
    Item {
        id: panels
        objectName: "Tutorial Blocker"
        anchors.fill: parent
        visible: false

        Widget {
            blocksTouches: true
            width: panels.width
            height: highlighting.opening.top
        }
        Widget {
            blocksTouches: true
            width: panels.width
            y: highlighting.opening.bottom
            height: panels.height - y
        }
        Widget {
            blocksTouches: true
            y: highlighting.opening.top
            height: highlighting.opening.height
            width: highlighting.opening.left
        }
        Widget {
            blocksTouches: true
            y: highlighting.opening.top
            height: highlighting.opening.height
            x: highlighting.opening.right
            width: panels.width - x
        }

        // One very thick border darkens all but a rounded opening.
        Rectangle {
            anchors.fill: rim
            anchors.margins: -border.width
            border.color: Theme.scrim
            border.width: Math.hypot(panels.width, panels.height)
            color: "transparent"
            opacity: 0.75
            radius: border.width + rim.radius
            visible: blocker.darkened
        }
        Rectangle {
            id: rim
            x: highlighting.opening.x - Theme.tight
            y: highlighting.opening.y - Theme.tight
            width: highlighting.opening.width + 2 * Theme.tight
            height: highlighting.opening.height + 2 * Theme.tight
            border.color: Theme.focus
            border.width: 2
            color: "transparent"
            radius: Theme.margin
            visible: highlighting.opening.width > 0
        }
    }
    PointingArrow {
        id: arrow
        objectName: "Tutorial Arrow"
        z: 1
    }
}
