import QtQuick
import QtQuick.Layouts
import Starstead

Button {
    Layout.fillWidth: true
    implicitHeight: Theme.touch + Theme.gap

    Plate {
        color: Theme.raised
    }
    Label {
        anchors.fill: parent
        anchors.leftMargin: Theme.radius
        wrap: true
    }
}
