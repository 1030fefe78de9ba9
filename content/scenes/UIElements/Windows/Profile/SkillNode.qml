import QtQuick
import Starstead

// A skill on the tree's grid of four columns and five rows, which is spread over all the room there is.
Button {
    id: button

    required property real column
    readonly property alias learnt: node.learnt
    required property int row

    height: Math.max(Theme.touch, Math.min(parent.height / 5 - Theme.wide, Theme.hugeIcon))
    width: height
    x: (column + 0.5) * parent.width / 4 - width / 2
    y: row * (parent.height - height - Theme.tight) / 4

    data: SkillTreeButton {
        id: node

        m_BackgroundSprite: plate
        m_LevelLabel: level
        m_SkillSprite: icon
        m_TweenScale: bump
    }

    onClicked: node.OnButtonClick()

    Sprite {
        anchors.centerIn: parent
        name: "backdrop_glow"
        size: 2.2 * button.width
        visible: node.selected
    }
    Sprite {
        id: plate

        anchors.fill: parent

        Bump {
            id: bump
        }
        Sprite {
            id: icon

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            size: 0.56 * plate.width
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        border.color: node.selected ? Theme.text : node.learnt ? Theme.accent : Theme.line
        color: Theme.ground
        height: Theme.smallIcon
        radius: height / 2
        width: level.implicitWidth + Theme.radius
        y: button.height - height + Theme.tight

        Caption {
            id: level

            anchors.centerIn: parent
            bold: true
            ink: Theme.text
            reader.enabled: false
        }
    }
}
