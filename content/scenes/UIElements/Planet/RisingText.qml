import QtQuick
import Starstead

// An icon and a text that rise from a region and fade.
FollowingItem {
    id: root

    property real seconds: 1.6
    readonly property alias sprite: figure.sprite
    readonly property alias label: figure.label
    readonly property alias movement: movement
    readonly property alias fade: fade
    // How near the sides the figure's centre may come: in portrait it keeps clear of the columns of buttons.
    readonly property real inset: figure.width / 2 + (Display.portrait ? Theme.margin + Theme.touch : 0)

    Item {
        x: root.parent ? Math.max(root.inset - root.x, Math.min(0, root.parent.width - root.inset - root.x)) : 0

        TweenPosition {
            id: movement
            duration: root.seconds
            easing.type: Easing.OutCubic
            from: Qt.vector3d(0, Theme.margin, 0)
            to: Qt.vector3d(0, Theme.hugeIcon, 0)
        }
        TweenAlpha {
            id: fade
            duration: root.seconds
            easing.type: Easing.InQuart
            from: 1
            to: 0
        }
        Figure {
            id: figure
            anchors.centerIn: parent
            label.outline: true
            label.outlineColor: Theme.ground
            reader.enabled: false
            size: Theme.headingSize
        }
    }
}
