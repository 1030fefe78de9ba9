import QtQuick
import Starstead

// Shows that something is under way.
RadialProgress {
    implicitHeight: Theme.largeIcon
    implicitWidth: Theme.largeIcon
    thickness: Theme.tight
    value: 0.3

    TweenRotation {
        autoPlay: true
        style: Tween.Loop
        to: Qt.vector3d(0, 0, -360)
    }
}
