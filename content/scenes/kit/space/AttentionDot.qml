import QtQuick
import Starstead

// Pulses on the corner of a button that has something waiting.
Rectangle {
    anchors.right: parent.right
    anchors.margins: -Theme.tight / 2
    anchors.top: parent.top
    width: Theme.margin
    height: width
    radius: width / 2
    color: Theme.money
    border.color: Theme.ground
    border.width: 2
    visible: false

    TweenAlpha {
        from: 1
        to: 0.45
        duration: 0.7
        style: Tween.PingPong
        autoPlay: true
    }
}
