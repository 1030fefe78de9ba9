import QtQuick
import Starstead

// A breathing outline round something that waits for the player.
Rectangle {
    property color tint: Theme.money

    anchors.fill: parent
    border.color: tint
    border.width: 2
    color: Qt.alpha(tint, 0.1)
    radius: Theme.radius

    TweenAlpha {
        autoPlay: true
        duration: 0.8
        from: 0.35
        style: Tween.PingPong
    }
}
