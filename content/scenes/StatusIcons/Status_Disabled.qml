import QtQuick
import QtQuick3D
import Starstead

// Over a building that the player has switched off.
StatusBadge { mesh: "Markers/Disabled" }
