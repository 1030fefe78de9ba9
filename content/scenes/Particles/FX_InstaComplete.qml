import QtQuick
import QtQuick3D
import Starstead

// A timer is finished with energy cells.
Celebration { color: "#b79cff"; pillarHeight: 26 }
