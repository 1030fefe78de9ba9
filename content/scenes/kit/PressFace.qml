import QtQuick
import Starstead

// The visible part of a button or a toggle: it answers a press at once.
Item {
    required property ButtonWidget control
    readonly property bool holdsContent: true

    anchors.fill: parent
    opacity: control.interactable ? 1 : Theme.disabledOpacity
    scale: control.pressed ? Theme.pressedScale : 1

    Behavior on scale  {
        NumberAnimation {
            duration: Theme.quick
        }
    }
}
