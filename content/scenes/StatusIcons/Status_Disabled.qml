import QtQuick
import Starstead

// Over a building that the player has switched off.
StatusBadge {
    mesh: "Markers/Disabled"
}
