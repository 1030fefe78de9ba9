import QtQuick
import QtQuick.Layouts
import Starstead

Rectangle {
    Layout.fillWidth: true
    color: Theme.line
    implicitHeight: 1
}
