import QtQuick
import QtQuick.Layouts
import Starstead

// The speed and the colony pods of a ship class, each as an icon and a bar.
GridLayout {
    readonly property alias speed: speed
    readonly property alias pods: pods

    Layout.fillWidth: false
    columns: 2
    columnSpacing: Theme.tight
    rowSpacing: 0

    Sprite {
        name: "ship_speed"
        size: Theme.smallIcon
    }
    Segments {
        id: speed
    }
    Sprite {
        name: "colony_pod"
        size: Theme.smallIcon
    }
    Segments {
        id: pods
    }
}
