import QtQuick
import Starstead

// A button with a caption (`key` or `text`), an icon, or both.
Button {
    id: button

    property color edge: Theme.line
    property color fill: Theme.raised
    property string icon
    property color ink: Theme.text
    property string key
    readonly property alias label: caption.label
    readonly property alias sprite: caption.sprite
    property string text

    implicitWidth: Math.max(caption.implicitWidth + 2 * Theme.margin, Theme.touch)

    Rectangle {
        anchors.fill: parent
        border.color: button.edge
        color: button.highlighted || button.pressed ? Qt.lighter(button.fill, 1.15) : button.fill
        radius: Theme.radius
    }
    IconAndLabel {
        id: caption

        label.ink: button.ink
        sprite.name: button.icon

        Binding {
            property: button.key ? "key" : "text"
            restoreMode: Binding.RestoreNone
            target: caption.label
            value: button.key || button.text
        }
    }
}
