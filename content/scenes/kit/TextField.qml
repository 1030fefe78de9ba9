import QtQuick
import QtQuick.Layouts
import Starstead

// `key` names the field: it is the placeholder, and what the screen reader calls it.
TextFieldWidget {
    id: field

    property string key
    property alias maximumLength: input.maximumLength
    readonly property alias reader: reader

    Layout.fillWidth: true
    implicitHeight: Theme.touch
    implicitWidth: 4 * Theme.touch

    onEditingChanged: editing ? input.forceActiveFocus() : input.focus = false
    onVisibleChanged: editing = false

    AccessibleTextEdit {
        id: reader

        key: field.key
    }
    Rectangle {
        anchors.fill: parent
        border.color: field.editing ? Theme.accent : Theme.line
        color: Theme.ground
        radius: Theme.radius
    }
    Label {
        anchors.fill: input
        ink: Theme.muted
        key: field.key
        visible: field.text === ""
    }
    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        clip: true
        color: Theme.text
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        font.family: Theme.bodyFont
        font.pixelSize: Theme.bodySize
        selectionColor: Theme.selected
        text: field.text
        verticalAlignment: Text.AlignVCenter

        onAccepted: {
            field.editing = false;
            field.submitted();
        }
        onActiveFocusChanged: field.editing = activeFocus
        onTextEdited: field.text = text
    }
}
