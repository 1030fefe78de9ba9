import QtQuick
import Starstead

// Slowly turning rays of light, to go behind a reward.
Sprite {
    anchors.centerIn: parent
    color: Theme.money
    name: "award_rays"

    TweenRotation {
        autoPlay: true
        duration: 40
        style: Tween.Loop
        to: Qt.vector3d(0, 0, -360)
    }
}
