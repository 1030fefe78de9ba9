import QtQuick
import Starstead

// The dark ground of something that floats over the planet.
Rectangle {
    anchors.fill: parent
    border.color: Theme.line
    color: Theme.panel
    radius: Theme.radius
}
