import QtQuick
import Starstead

// A straight line down from one item of a tree to another. `inset` moves its ends in from their edges.
Rectangle {
    readonly property real dx: to.x + to.width / 2 - x
    readonly property real dy: to.y + inset - (from.y + from.height - inset)
    required property Item from
    property real inset: 0
    property bool lit: false
    required property Item to

    antialiasing: true
    color: lit ? Theme.accent : Theme.line
    height: 3
    radius: height / 2
    rotation: Math.atan2(dy, dx) * 180 / Math.PI
    transformOrigin: Item.Left
    width: Math.hypot(dx, dy)
    x: from.x + from.width / 2
    y: from.y + from.height - inset - height / 2
    z: lit ? -1 : -2
}
