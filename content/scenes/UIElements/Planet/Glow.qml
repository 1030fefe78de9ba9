import QtQuick
import Starstead

// A pulsing frame around its parent, which starts switched off.
Rectangle {
    property color tone: Theme.focus

    anchors.fill: parent
    border.color: tone
    border.width: 2
    color: Qt.alpha(tone, 0.15)
    radius: Theme.radius
    visible: false

    TweenAlpha {
        autoPlay: true
        duration: 3 * Theme.slideSeconds
        easing.type: Easing.InOutSine
        from: 0.3
        style: Tween.PingPong
    }
}
