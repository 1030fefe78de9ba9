import QtQuick
import Starstead

// Over a building that cannot work.
StatusBadge {
    mesh: "Markers/Problem"
}
