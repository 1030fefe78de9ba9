import QtQuick
import Starstead

// The texts that announce an event over the game, and the hint line.
Item {
    id: texts

    /// The lowest point of what lies over the top of the texts; the hint and a new link's text stay below it.
    property real clearance: 0
    readonly property alias hint: hint
    readonly property alias boost: boost
    readonly property alias upgrade: upgrade
    readonly property alias upgradeLevel: upgradeLevel
    readonly property alias artifact: artifact
    readonly property alias connection: connection
    readonly property alias research: research
    readonly property alias planetCompleted: planetCompleted
    readonly property alias notice: notice
    // Where the announcements stand: a quarter down, or lower where the task line would be in the way of their
    // rise, and of the title above the upgrade's level.
    readonly property real announced: Math.max(0.25 * height, clearance + Theme.touch + Theme.gap + Theme.wide)

    anchors.fill: parent

    Announcement {
        id: boost
        ink: Theme.money
        y: texts.announced
    }
    Announcement {
        id: upgrade
        duration: 2.5
        size: Theme.titleSize
        y: texts.announced - Theme.wide
    }
    Announcement {
        id: upgradeLevel
        y: texts.announced
    }
    Announcement {
        id: artifact
        duration: 3
        ink: Theme.energy
        y: texts.announced
    }
    Announcement {
        id: connection
        duration: 1.5
        y: texts.announced
    }
    Announcement {
        id: research
        ink: Theme.accent
        y: texts.announced
    }
    Announcement {
        id: planetCompleted
        duration: 3
        ink: Theme.good
        y: texts.announced
    }
    // News that comes unasked, such as a change in income. It is a sentence or two, so it wraps, and it stays
    // long enough to be read.
    Announcement {
        id: notice
        objectName: "Notice"
        duration: 5
        ink: Theme.warning
        size: Theme.headingSize
        width: Math.min(implicitWidth, texts.width - 2 * (2 * Theme.margin + Theme.touch + Theme.radius))
        // Below the hint, which asks for what the notice may be an answer to.
        y: hint.visible && !hint.givesWay ? Math.max(texts.announced, hint.y + hint.height + Theme.radius + Theme.wide) : texts.announced
    }
    Heading {
        id: hint
        objectName: "Hint"
        align: Text.AlignHCenter
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: sideShift
        visible: false
        // It stays clear of the columns of buttons down both sides of a portrait screen.
        width: Math.min(implicitWidth, texts.width - 2 * (2 * Theme.margin + Theme.touch + Theme.radius))
        wrap: true
        // How far below and to the right of its home the hint has moved to leave what the player must tap in
        // view, and whether it gives way because no place does.
        property real shift: 0
        property real sideShift: 0
        property bool givesWay: false

        opacity: givesWay ? 0 : 1

        y: Math.max(0.22 * texts.height, texts.clearance + Theme.radius + Theme.gap) + shift

        Rectangle {
            anchors.fill: parent
            anchors.margins: -Theme.radius
            border.color: Theme.line
            color: Theme.panel
            radius: Theme.radius
            z: -1
        }
    }
}
