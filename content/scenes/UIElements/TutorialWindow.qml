import QtQuick
import QtQuick.Layouts
import Starstead

// The guide's pages: a card low on the screen, so that what she talks about stays in view. Beside the open menu
// of a region in landscape, above it in portrait.
Item {
    id: root
    objectName: "Tutorial Window"
    anchors.fill: parent
    visible: false
    z: 10

    /// Where the open menu of a region stands; empty while none is open. Set by the window.
    property rect opened
    readonly property bool isBesideMenu: root.opened.width > 0

    TutorialWindow {
        id: window
        m_TutorialText: page
        m_TutorialPages: counter
        m_ButtonLabel: button.label
        m_OpenTween: fadeIn
        m_ButtonHintTween: hint
    }
    AccessibleUIGroupRoot {
        m_PopUp: true
        m_Priority: 2000
    }
    TweenAlpha {
        id: fadeIn
        duration: Theme.slideSeconds
    }

    Button {
        anchors.fill: parent
        reader.enabled: false
        onClicked: window.BlockerClicked()
    }
    Panel {
        id: card
        objectName: "Tutorial Card"
        fill: Qt.alpha(Theme.panel, 1)
        x: Display.portrait ? (parent.width - width) / 2 : root.isBesideMenu && root.opened.x < parent.width / 2 ? parent.width - width - Theme.gap : Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: !Display.portrait ? Theme.gap : root.isBesideMenu ? Math.min(parent.height - height - Theme.hugeIcon, Math.max(2 * Theme.touch + Theme.gap, parent.height - root.opened.y + Theme.gap)) : 2 * Theme.touch + Theme.gap
        width: Math.min(parent.width - 2 * Theme.margin, (Display.portrait ? 12 : 8) * Theme.touch)
        height: column.implicitHeight + 2 * Theme.margin

        Sprite {
            id: portrait
            name: "guide_zevara"
            size: 2 * Theme.touch + Theme.gap
            x: Theme.margin
            y: Theme.touch + Theme.gap - height
        }
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap

            ColumnLayout {
                Layout.leftMargin: portrait.width + Theme.radius
                spacing: 0

                Heading {
                    key: "@T_GuideName"
                    ink: Theme.accent
                    reader.enabled: false
                }
                Caption {
                    key: "@T_GuideRole"
                    reader.enabled: false
                }
            }
            Paragraph {
                id: page
                objectName: "Tutorial Text"
                Layout.minimumHeight: Theme.hugeIcon
                Layout.topMargin: Theme.tight
                reader.m_ForceStartHere: true
                verticalAlign: Text.AlignTop
            }
            RowLayout {
                Caption {
                    id: counter
                    objectName: "Tutorial Page Counter"
                    Layout.fillWidth: true
                    reader.enabled: false
                }
                PrimaryButton {
                    id: button
                    objectName: "Tutorial Button"
                    Layout.preferredWidth: 3 * Theme.touch
                    onClicked: window.OnButtonClick()

                    TweenScale {
                        id: hint
                        from: 1.15
                        to: 1
                        duration: 2 * Theme.slideSeconds
                    }
                }
            }
        }
    }
}
