import QtQuick
import QtQuick.Layouts
import Starstead
import "Accessibility"

// The screen reader's keyboard, along the bottom of the screen.
Item {
    anchors.fill: parent

    AccessibleUIGroupRoot {
        m_PopUp: true
        m_ReadWholeOnOpen: false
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
            // The keys in rows of as many as fit at the size of a touch: ten on a wide screen, fewer on a
            // narrow one, where the other keys follow on after the letters.
            Item {
                id: board

                readonly property int columns: 2 * perRow
                // Widths in half keys, so that the wide rows can hold keys of one and a half.
                readonly property int perRow: Math.max(1, Math.min(10, Math.floor((width + Theme.tight) / (Theme.touch + Theme.tight))))
                readonly property real unit: (width - (columns - 1) * Theme.tight) / columns

                function place(key, row, column, span) {
                    key.x = column * (unit + Theme.tight);
                    key.y = row * (Theme.touch + Theme.tight);
                    key.width = span * unit + (span - 1) * Theme.tight;
                    key.height = Theme.touch;
                }
                function relayout() {
                    if (letters.count < 27)
                        return;
                    const letter = i => letters.itemAt(i);
                    const rows = perRow >= 10 ? placeInRows(letter) : placeInFlow(letter);
                    implicitHeight = rows * (Theme.touch + Theme.tight) - Theme.tight;
                }
                function placeInFlow(letter) {
                    const keys = [];
                    for (let i = 0; i < 20; ++i)
                        keys.push([letter(i), 2]);
                    keys.push([shift, 2]);
                    for (let i = 20; i < 27; ++i)
                        keys.push([letter(i), 2]);
                    keys.push([backspace, 2], [pages, 2], [language, 2], [at, 2], [leftOfSpace, 2], [space, 4], [rightOfSpace, 2], [enter, 2]);
                    let row = 0;
                    let column = 0;
                    for (const [key, span] of keys) {
                        if (!key.visible)
                            continue;
                        if (column + span > columns) {
                            ++row;
                            column = 0;
                        }
                        place(key, row, column, span);
                        column += span;
                    }
                    return row + 1;
                }
                function placeInRows(letter) {
                    // The second row is centred when its tenth key is not used.
                    const secondRowStart = letter(19).visible ? 0 : 1;
                    for (let i = 0; i < 10; ++i) {
                        place(letter(i), 0, 2 * i, 2);
                        place(letter(10 + i), 1, secondRowStart + 2 * i, 2);
                    }
                    place(shift, 2, 0, 3);
                    for (let i = 0; i < 7; ++i)
                        place(letter(20 + i), 2, 3 + 2 * i, 2);
                    place(backspace, 2, 17, 3);
                    place(pages, 3, 0, 3);
                    place(language, 3, 3, 2);
                    place(at, 3, 3, 2);
                    place(leftOfSpace, 3, 5, 2);
                    place(space, 3, 7, 8);
                    place(rightOfSpace, 3, 15, 2);
                    place(enter, 3, 17, 3);
                    return 4;
                }

                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight

                onWidthChanged: relayout()

                Repeater {
                    id: letters

                    model: 27

                    KeyboardKey {
                        objectName: "Letter"

                        onClicked: keyboard.OnLetterKeyPressed(text)
                        onVisibleChanged: board.relayout()
                    }

                    onCountChanged: board.relayout()
                }
                KeyboardKey {
                    id: shift

                    icon: "icon_up"

                    onClicked: keyboard.OnShiftKeyPressed()
                }
                KeyboardKey {
                    id: backspace

                    icon: "icon_back"
                    reader.key: "Keyboard_Delete"

                    onClicked: keyboard.OnBackSpacePressed()
                }
                KeyboardKey {
                    id: pages

                    onClicked: keyboard.OnToggleKeyPressed()
                }
                KeyboardKey {
                    id: language

                    onClicked: keyboard.OnLanguageKeyPressed()
                    onVisibleChanged: board.relayout()
                }
                KeyboardKey {
                    id: at

                    text: "@"

                    onClicked: keyboard.OnLetterKeyPressed(text)
                    onVisibleChanged: board.relayout()
                }
                KeyboardKey {
                    id: leftOfSpace

                    onClicked: keyboard.OnLetterKeyPressed(text)
                }
                KeyboardKey {
                    id: space

                    reader.key: "Keyboard_Space"

                    onClicked: keyboard.OnSpacePressed()
                }
                KeyboardKey {
                    id: rightOfSpace

                    onClicked: keyboard.OnLetterKeyPressed(text)
                }
                KeyboardKey {
                    id: enter

                    icon: "icon_check"

                    onClicked: keyboard.OnReturnPressed()
                }
            }
        }
    }
}
