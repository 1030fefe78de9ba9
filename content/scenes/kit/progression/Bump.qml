import QtQuick
import Starstead

// Makes its object jump in size and settle again.
TweenScale {
    duration: 2 * Theme.slideSeconds
    easing.type: Easing.OutCubic
    from: 1.4
}
