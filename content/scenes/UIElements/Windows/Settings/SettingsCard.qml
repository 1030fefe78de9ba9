import QtQuick
import QtQuick.Layouts
import Starstead

Card {
    Layout.fillHeight: true
    Layout.preferredWidth: 1
}
