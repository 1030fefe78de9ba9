import QtQuick.Layouts
import Starstead

// Running text that takes its layout's width.
Label {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    wrap: true
}
