import QtQuick
import Starstead

// A card that is chosen or not, around any content. Toggles of one `group` exclude each other.
ToggleWidget {
    id: toggle

    default property alias content: face.data
    property bool framed: true
    readonly property alias reader: reader

    implicitHeight: Theme.touch
    implicitWidth: Theme.touch

    data: [
        AccessibleToggle {
            id: reader
        },
        PressFace {
            id: face

            control: toggle

            Rectangle {
                anchors.fill: parent
                border.color: toggle.checked ? Theme.accent : Theme.line
                border.width: toggle.checked ? 2 : 1
                color: toggle.checked ? Theme.selected : Theme.raised
                radius: Theme.radius
                visible: toggle.framed
            }
        }
    ]
}
