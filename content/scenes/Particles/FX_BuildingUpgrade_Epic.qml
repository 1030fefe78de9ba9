import QtQuick
import Starstead

// The upgrade flares up just as the grander model appears.
Celebration {
    color: "#ff9f43"
    windUp: 0.5
    pillarHeight: 44
    sparks: 100
}
