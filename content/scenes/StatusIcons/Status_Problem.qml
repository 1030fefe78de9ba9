import QtQuick
import QtQuick3D
import Starstead

// Over a building that cannot work.
StatusBadge { mesh: "Markers/Problem" }
