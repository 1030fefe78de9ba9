import QtQuick
import Starstead

// The frame rate and the input inspector, over the game.
Item {
    readonly property alias input: input
    property alias showsFrameRate: frameRate.visible

    anchors.fill: parent
    z: 100

    UIDebugWindow {
        id: input
        m_Report: report
    }
    Label {
        id: frameRate
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        outline: true
        reader.enabled: false
        visible: false

        FrameRateCounter {
        }
    }
    Caption {
        id: report
        outline: true
        plain: true
        reader.enabled: false
        visible: false
        width: parent.width - 2 * x
        wrap: true
        x: Theme.gap
        y: Theme.wide
    }
}
