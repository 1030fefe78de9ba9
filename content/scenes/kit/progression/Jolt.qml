import QtQuick
import Starstead

// Knocks its object aside and lets it swing back.
TweenPosition {
    duration: 0.6
    easing.type: Easing.OutElastic
    from: Qt.vector3d(Theme.radius, Theme.tight, 0)
}
