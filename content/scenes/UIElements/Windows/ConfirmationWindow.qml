import QtQuick
import QtQuick.Layouts
import Starstead

// The modal dialog, above every window.
Blocker {
    id: root

    objectName: "Dialog"
    visible: false
    z: 10

    ConfirmationWindow {
        id: dialog
        m_MainContainer: frame
        m_HeaderText: header
        m_Picture: picture
        m_SimpleText: text
        m_DetailText: detail
        m_OKSingleButton: okAlone
        m_OKButton: ok
        m_CancelButton: cancel
    }
    AccessibleUIGroupRoot {
        m_AutoRead: true
        m_PopUp: true
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: 0.6
    }
    Panel {
        id: frame

        property int minimumHeight

        objectName: "Dialog Frame"
        anchors.centerIn: parent
        fill: Qt.alpha(Theme.panel, 1)
        height: Math.min(Math.max(minimumHeight, column.implicitHeight + 2 * Theme.wide), root.height - 2 * Theme.gap)
        width: Math.min(root.width - 2 * Theme.margin, 10 * Theme.touch)

        TweenScale {
            autoPlay: true
            duration: Theme.slideSeconds
            easing.type: Easing.OutBack
            from: 0.9
        }
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.wide
            spacing: Theme.margin

            Title {
                id: header
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                align: Text.AlignHCenter
                wrap: true
            }
            ScrollView {
                spacing: Theme.radius

                Sprite {
                    id: picture
                    Layout.alignment: Qt.AlignHCenter
                    size: Theme.hugeIcon
                }
                Paragraph {
                    id: text
                    align: Text.AlignHCenter
                }
                Paragraph {
                    id: detail
                    align: Text.AlignHCenter
                    bold: true
                }
            }
            RowLayout {
                spacing: Theme.radius

                // Where the OK loses something, cancelling is the inviting choice.
                SecondaryButton {
                    id: cancel
                    objectName: "Dialog Cancel Button"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    edge: dialog.destructive ? fill : Theme.line
                    fill: dialog.destructive ? Theme.accent : Theme.raised
                    ink: dialog.destructive ? Theme.accentInk : Theme.text
                    key: "@G_Cancel"
                    onClicked: dialog.OnCancel()
                }
                PrimaryButton {
                    id: ok
                    objectName: "Dialog OK Button"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    edge: dialog.destructive ? Theme.bad : fill
                    fill: dialog.destructive ? Theme.raised : Theme.accent
                    ink: dialog.destructive ? Theme.bad : Theme.accentInk
                    key: "@G_OK"
                    onClicked: dialog.OnOk()
                }
                PrimaryButton {
                    id: okAlone
                    objectName: "Dialog OK Button"
                    Layout.fillWidth: true
                    key: "@G_OK"
                    onClicked: dialog.OnOk()
                }
            }
        }
    }
}
