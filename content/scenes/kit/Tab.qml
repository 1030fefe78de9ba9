import QtQuick
import QtQuick.Layouts
import Starstead

// One of a row of equally wide choices, with a caption, an icon, or both.
Toggle {
    id: tab

    property string icon
    property string key
    readonly property alias label: caption.label
    readonly property alias sprite: caption.sprite

    Layout.fillWidth: true
    Layout.preferredWidth: Theme.touch
    implicitWidth: caption.implicitWidth + 2 * Theme.margin
    reader.m_IsChoice: true
    reader.m_ReadType: false

    IconAndLabel {
        id: caption

        label.ink: tab.checked ? Theme.text : Theme.muted
        label.key: tab.key
        sprite.name: tab.icon
    }
}
