import QtQuick
import Starstead

// Lets its object spring up from nothing whenever that is shown.
TweenScale {
    autoPlay: true
    duration: 2 * Theme.slideSeconds
    easing.type: Easing.OutBack
}
