import QtQuick
import Starstead

// A timer is finished with energy cells.
Celebration {
    color: "#b79cff"
    pillarHeight: 26
}
