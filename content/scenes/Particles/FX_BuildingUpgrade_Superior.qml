import QtQuick
import Starstead

// The upgrade flares up just as the grander model appears.
Celebration {
    color: "#5aa9ff"
    windUp: 0.5
    pillarHeight: 24
    sparks: 50
}
