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

    anchors.fill: parent

    Announcement {
        id: boost
        ink: Theme.money
    }
    Announcement {
        id: upgrade
        duration: 2.5
        size: Theme.titleSize
        y: 0.25 * texts.height - Theme.wide
    }
    Announcement {
        id: upgradeLevel
    }
    Announcement {
        id: artifact
        duration: 3
        ink: Theme.energy
    }
    Announcement {
        id: connection
        duration: 1.5
        y: Math.max(0.25 * texts.height, texts.clearance + Theme.touch + Theme.gap)
    }
    Announcement {
        id: research
        ink: Theme.accent
    }
    Announcement {
        id: planetCompleted
        duration: 3
        ink: Theme.good
    }
    Heading {
        id: hint
        objectName: "Hint"
        align: Text.AlignHCenter
        anchors.horizontalCenter: parent.horizontalCenter
        visible: false
        // It stays clear of the columns of buttons down both sides of a portrait screen.
        width: Math.min(implicitWidth, texts.width - 2 * (2 * Theme.margin + Theme.touch + Theme.radius))
        wrap: true
        y: Math.max(0.22 * texts.height, texts.clearance + Theme.radius + Theme.gap)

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
