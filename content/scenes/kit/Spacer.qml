import QtQuick
import QtQuick.Layouts

// Takes up what its layout has left over.
Item {
    Layout.fillHeight: parent instanceof ColumnLayout
    Layout.fillWidth: true
}
