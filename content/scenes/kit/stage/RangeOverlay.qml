import QtQuick
import QtQuick3D
import Starstead

// Outlines the regions within `range` steps and dims all others.
Node {
    id: overlay

    property int range

    Prop {
        y: 0.5
        eulerRotation.y: 30
        scale: Qt.vector3d(1, 1, 1).times((overlay.range + 0.62) * 18.75)
        mesh: "Markers/Range"
        material: "Materials/Underlay"
        color: Theme.accent
    }
}
