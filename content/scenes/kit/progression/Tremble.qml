import QtQuick
import Starstead

// Shakes its object until it is stopped.
TweenPosition {
    duration: 0.05
    style: Tween.PingPong
    to: Qt.vector3d(5, 5, 0)
}
