import QtQuick
import Starstead as Game
import "../Tutorials"

// The pointer of the dialog tutorials, above the windows that it may point into.
Item {
    objectName: "Dialog Pointer"
    anchors.fill: parent
    z: 100

    Game.HelpArrow {
        m_Widget: arrow
    }
    PointingArrow {
        id: arrow
        objectName: "Help Arrow"
    }
}
