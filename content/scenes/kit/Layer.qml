import QtQuick
import Starstead

// One full-screen level of the interface.
LayerWidget {
    id: level

    anchors.fill: parent

    Blocker {
        objectName: "Input Gate"
        visible: !level.inputEnabled
        z: 1000
    }
}
