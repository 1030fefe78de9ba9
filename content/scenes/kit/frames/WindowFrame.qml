import QtQuick
import QtQuick.Layouts
import Starstead

// The root of a pop-up window: a sheet at the bottom in portrait, a card in the middle in landscape. Its
// children go into the room below the header.
Item {
    id: frame

    required property GameWindow window
    property string titleKey
    // The room that the content wants; 0 takes all there is. Portrait always has the whole width.
    property real preferredWidth: 0
    property real preferredHeight: 0
    property bool closable: true
    // No panel and no dimming: the window fills the screen, over a backdrop.
    property bool bare: false
    default property alias content: body.data
    // Controls between the title and the close button.
    property alias headerItems: headerItems.data
    readonly property alias header: header
    readonly property alias closeButton: closeButton
    readonly property alias background: background
    readonly property alias readerGroup: readerGroup

    readonly property real inset: bare ? 0 : Display.portrait ? Theme.gap : Theme.margin
    readonly property real headerRoom: Theme.touch + 2 * Theme.gap

    anchors.fill: parent
    data: [
        AccessibleUIGroupRoot {
            id: readerGroup
            m_PopUp: true
        },
        Blocker {
            blocksTouches: !frame.window.closing
        },
        Item {
            id: background
            objectName: "Background"
            anchors.fill: parent

            TweenPosition {
                name: "Open"
                duration: 1.25 * Theme.slideSeconds
                easing.type: Easing.OutCubic
            }
            TweenPosition {
                name: "Close"
                duration: Theme.slideSeconds
                easing.type: Easing.InQuad
            }
            Panel {
                anchors.fill: sheet
                visible: !frame.bare
            }
            Item {
                id: sheet

                readonly property real widest: frame.width - 2 * frame.inset
                readonly property real tallest: frame.height - 2 * frame.inset

                anchors.horizontalCenter: parent.horizontalCenter
                enabled: !frame.window.closing
                height: frame.bare || frame.preferredHeight <= 0 ? tallest : Math.min(frame.preferredHeight + frame.headerRoom + Theme.margin, tallest)
                width: frame.bare || Display.portrait || frame.preferredWidth <= 0 ? widest : Math.min(frame.preferredWidth + 2 * Theme.margin, widest)
                y: Display.portrait ? frame.height - frame.inset - height : (frame.height - height) / 2

                RowLayout {
                    height: Theme.touch
                    spacing: Theme.gap
                    width: sheet.width - Theme.margin - Theme.gap
                    x: Theme.margin
                    y: Theme.gap

                    Title {
                        id: header
                        Layout.fillWidth: true
                        key: frame.titleKey
                    }
                    RowLayout {
                        id: headerItems
                        Layout.fillWidth: false
                        spacing: Theme.gap
                    }
                    IconButton {
                        id: closeButton
                        objectName: "Window Close Button"
                        icon: "icon_close"
                        key: "@G_Close"
                        visible: frame.closable
                        onClicked: frame.window.CloseWindow()
                    }
                }
                Item {
                    id: body
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    anchors.topMargin: frame.headerRoom
                }
            }
        }
    ]
}
