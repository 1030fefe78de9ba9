import QtQuick
import QtQuick.Layouts
import Starstead

// A paint or a flag to choose.
Toggle {
    readonly property alias picture: picture
    readonly property alias label: label

    Layout.fillWidth: true
    implicitHeight: Theme.hugeIcon + Theme.tight

    Sprite {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        size: Theme.largeIcon
    }
    Caption {
        id: label
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: parent.width
        align: Text.AlignHCenter
        ink: Theme.text
    }
}
