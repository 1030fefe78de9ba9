import QtQuick
import Starstead

// A building is finished.
Celebration {
    color: "#ffe9a8"
    pillarHeight: 12

    DustRing {
        color: "#e6ffffff"
    }
}
