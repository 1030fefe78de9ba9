import QtQuick
import Starstead

// The upgrade flares up just as the grander model appears.
Celebration {
    color: "#b79cff"
    windUp: 0.5
    pillarHeight: 32
    sparks: 70
}
