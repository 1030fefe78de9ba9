import QtQuick
import Starstead

// The root of a full screen. Declare its GameScreen in it. `nameKey` is what the screen reader calls it.
Item {
    id: frame

    property string nameKey
    readonly property alias readerGroup: readerGroup

    anchors.fill: parent

    AccessibleUIGroupRoot {
        id: readerGroup
        m_ContainerName: frame.nameKey
    }
}
