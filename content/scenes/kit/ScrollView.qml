import QtQuick
import QtQuick.Layouts
import Starstead

// A column of children that scrolls when it is taller than the room it gets.
ScrollArea {
    id: view

    readonly property alias column: column
    default property alias rows: column.data
    property alias spacing: column.spacing

    Layout.fillHeight: true
    Layout.fillWidth: true
    contentHeight: column.implicitHeight
    implicitHeight: column.implicitHeight

    content: ColumnLayout {
        id: column

        spacing: Theme.gap
        width: view.width
    }
}
