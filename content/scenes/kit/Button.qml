import QtQuick
import Starstead

// A bare touch target. Its children shrink while it is pressed and fade while it is not interactable. The
// screen reader reads the labels in it; give one without any a `reader.key`.
ButtonWidget {
    id: button

    default property alias content: face.data
    readonly property alias reader: reader

    implicitHeight: Theme.touch
    implicitWidth: Theme.touch

    data: [
        AccessibleButton {
            id: reader
        },
        PressFace {
            id: face

            control: button
        }
    ]
}
