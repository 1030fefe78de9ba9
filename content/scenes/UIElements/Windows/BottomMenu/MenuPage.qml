import QtQuick
import QtQuick.Layouts
import Starstead

// One page of the bottom menu: a column that takes the room which the shared widgets leave.
ColumnLayout {
    Layout.fillHeight: true
    Layout.fillWidth: true
    Layout.maximumHeight: Infinity
    spacing: Theme.gap
    visible: false
}
