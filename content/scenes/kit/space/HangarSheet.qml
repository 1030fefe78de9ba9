import QtQuick
import QtQuick.Layouts
import Starstead

// The sheet of one hangar tab: at the bottom in portrait, at the right in landscape.
Panel {
    id: sheet

    default property alias rows: column.data
    readonly property alias header: header

    signal dismissed

    x: parent.width - width - Theme.gap
    y: parent.height - height - Theme.gap
    width: Display.portrait ? parent.width - 2 * Theme.gap : 8 * Theme.touch
    height: Math.min(frame.implicitHeight + 2 * Theme.radius, parent.height - 2 * Theme.gap)
    visible: false

    data: [
        AccessibleUIGroupRoot {
            m_Priority: 1
        },
        TweenAlpha {
            duration: Theme.slideSeconds
            autoPlay: true
        },
        ColumnLayout {
            id: frame
            anchors.fill: parent
            anchors.margins: Theme.radius
            spacing: Theme.tight

            RowLayout {
                Heading {
                    id: header
                    Layout.fillWidth: true
                }
                IconButton {
                    objectName: "Tab Close Button"
                    icon: "icon_close"
                    key: "@G_Close"
                    onClicked: sheet.dismissed()
                }
            }

            ColumnLayout {
                id: column
                spacing: Theme.gap
            }
        }
    ]
}
