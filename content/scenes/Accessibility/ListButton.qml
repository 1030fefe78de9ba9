import QtQuick.Layouts
import Starstead

SecondaryButton {
    Layout.fillWidth: true
}
