import QtQuick
import Starstead

// Deep space behind a screen or a window: two clouds of colour and two layers of stars.
Rectangle {
    id: sky

    readonly property alias farStars: farStars
    readonly property alias nearStars: nearStars
    property color secondTint: Theme.energy
    readonly property real span: Math.max(width, height)
    property color tint: Theme.accent

    anchors.fill: parent
    color: Theme.ground

    Sprite {
        color: sky.tint
        name: "backdrop_glow"
        opacity: 0.5
        size: sky.span
        x: -size / 3
        y: -size / 3
    }
    Sprite {
        color: sky.secondTint
        name: "backdrop_glow"
        opacity: 0.45
        size: sky.span
        x: sky.width - size * 0.6
        y: sky.height - size * 0.6
    }
    Sprite {
        id: farStars

        anchors.centerIn: parent
        name: "backdrop_stars_far"
        size: sky.span * 1.15
    }
    Sprite {
        id: nearStars

        anchors.centerIn: parent
        name: "backdrop_stars_near"
        size: sky.span * 1.3
    }
}
