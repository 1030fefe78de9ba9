import QtQuick
import Starstead

// A region is revealed.
Celebration {
    color: "#86f6ff"
    pillarHeight: 7
    sparks: 24
}
