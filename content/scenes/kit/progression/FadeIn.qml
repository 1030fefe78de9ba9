import QtQuick
import Starstead

// Fades its object in whenever that is shown.
TweenAlpha {
    autoPlay: true
    duration: 2 * Theme.slideSeconds
}
