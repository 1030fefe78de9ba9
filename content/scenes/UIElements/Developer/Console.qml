import QtQuick
import Starstead

// The latest lines of the log, over the upper half of the game.
Item {
    anchors.fill: parent
    z: 100

    OnscreenConsole {
        m_Canvas: canvas
        m_DebugText: lines
    }
    Rectangle {
        id: canvas
        clip: true
        color: Theme.scrim
        height: parent.height / 2
        visible: false
        width: parent.width

        Label {
            id: lines
            objectName: "Log Lines"
            anchors.fill: parent
            anchors.margins: Theme.gap
            plain: true
            reader.enabled: false
            size: Theme.smallestSize
            verticalAlign: Text.AlignBottom
            wrap: true
        }
    }
}
