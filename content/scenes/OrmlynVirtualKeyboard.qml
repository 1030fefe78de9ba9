import QtQuick
import QtQuick.Layouts
import Starstead
import "Accessibility"

// The screen reader's keyboard, along the bottom of the screen.
Item {
    anchors.fill: parent

    AccessibleUIGroupRoot {
        m_PopUp: true
        m_StaysOnTop: true
    }
    Ormlyn_VirtualKeyboard {
        id: keyboard

        m_EmailAtButton: at
        m_LanguageButton: language
        m_LeftOfSpace: leftOfSpace
        m_LetterRoot: rows
        m_PreviewText: preview
        m_ReturnKey: enter
        m_RightOfSpace: rightOfSpace
        m_ShiftKey: shift
        m_ShiftSymbol: shift.sprite
        m_SwitchKey: pages
    }
    Ormlyn_BackCloseEventListener {
        onBack: keyboard.OnCancelPressed()
    }
    Component {
        id: letter

        KeyboardKey {
            objectName: "Letter"

            onClicked: keyboard.OnLetterKeyPressed(text)
        }
    }
    Panel {
        anchors.bottom: parent.bottom
        fill: Theme.ground
        height: rows.implicitHeight + 2 * Theme.gap
        radius: 0
        width: parent.width

        ColumnLayout {
            id: rows

            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.tight

            RowLayout {
                IconButton {
                    icon: "icon_close"
                    key: "@G_Cancel"

                    onClicked: keyboard.OnCancelPressed()
                }
                Label {
                    id: preview

                    Layout.fillWidth: true
                    plain: true
                    size: Theme.headingSize
                }
                IconButton {
                    icon: "icon_minus"
                    key: "Keyboard_Clear"

                    onClicked: keyboard.OnClearTextPressed()
                }
            }
            Repeater {
                model: 2

                RowLayout {
                    spacing: Theme.tight

                    Repeater {
                        delegate: letter
                        model: 10
                    }
                }
            }
            RowLayout {
                spacing: Theme.tight

                KeyboardKey {
                    id: shift

                    icon: "icon_up"
                    span: 1.5

                    onClicked: keyboard.OnShiftKeyPressed()
                }
                Repeater {
                    delegate: letter
                    model: 7
                }
                KeyboardKey {
                    icon: "icon_back"
                    reader.key: "Keyboard_Delete"
                    span: 1.5

                    onClicked: keyboard.OnBackSpacePressed()
                }
            }
            RowLayout {
                spacing: Theme.tight

                KeyboardKey {
                    id: pages

                    span: 1.5

                    onClicked: keyboard.OnToggleKeyPressed()
                }
                KeyboardKey {
                    id: language

                    onClicked: keyboard.OnLanguageKeyPressed()
                }
                KeyboardKey {
                    id: at

                    text: "@"

                    onClicked: keyboard.OnLetterKeyPressed(text)
                }
                KeyboardKey {
                    id: leftOfSpace

                    onClicked: keyboard.OnLetterKeyPressed(text)
                }
                KeyboardKey {
                    reader.key: "Keyboard_Space"
                    span: 4

                    onClicked: keyboard.OnSpacePressed()
                }
                KeyboardKey {
                    id: rightOfSpace

                    onClicked: keyboard.OnLetterKeyPressed(text)
                }
                KeyboardKey {
                    id: enter

                    icon: "icon_check"
                    span: 1.5

                    onClicked: keyboard.OnReturnPressed()
                }
            }
        }
    }
}
