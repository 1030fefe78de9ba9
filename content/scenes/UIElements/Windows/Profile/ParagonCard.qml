import QtQuick
import QtQuick.Layouts
import Starstead

// One paragon skill: what it has brought so far, and the button that raises it.
OutlinedCard {
    readonly property alias button: button
    property alias icon: icon.name
    readonly property alias level: level
    property alias nameKey: name.key
    readonly property alias value: value

    Layout.preferredWidth: 1
    padding: Theme.margin

    RowLayout {
        spacing: Theme.radius

        Sprite {
            id: icon

            size: Theme.touch + Theme.gap
        }
        ColumnLayout {
            spacing: 0

            Label {
                id: name

                Layout.fillWidth: true
                bold: true
            }
            Title {
                id: value

                ink: Theme.good
            }
            RowLayout {
                AccessibleLabel {
                }
                Caption {
                    key: "@G_Level"
                }
                Caption {
                    id: level
                }
            }
        }
        PrimaryButton {
            id: button

            text: "+1"
        }
    }
}
