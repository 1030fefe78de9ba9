import QtQuick
import Starstead

// The card of a research task.
Rectangle {
    id: card

    property bool glows: false
    readonly property alias visuals: visuals

    border.color: visuals.selected ? Theme.text : visuals.begun ? Theme.accent : visuals.locked ? Theme.raised : Theme.muted
    border.width: visuals.selected ? 3 : 1
    color: visuals.begun ? Theme.selected : visuals.locked ? Qt.alpha(Theme.panel, 1) : Theme.raised
    radius: Theme.radius

    ResearchTaskButtonViz {
        id: visuals

        m_ActiveGlow: glow
        m_CompletionLabel: status
        m_ModifierSprite: modifier
        m_ProgressBar: bar
        m_TaskHeaderLabel: name
        m_TaskStateSprite: stateIcon
        m_TaskTexture: icon
        m_UseGlowWhenActive: card.glows
    }
    PulsingFrame {
        id: glow

        anchors.margins: -Theme.tight
        radius: Theme.radius + Theme.tight
        tint: Theme.accent
        visible: false
    }
    Sprite {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        opacity: visuals.locked ? Theme.disabledOpacity : 1
        size: Theme.touch + Theme.tight
        y: Theme.gap

        Sprite {
            id: modifier

            anchors.bottom: parent.bottom
            size: Theme.smallIcon + 2
            x: parent.width - Theme.gap
        }
    }
    Sprite {
        id: stateIcon

        size: Theme.smallIcon
        x: Theme.gap - 2
        y: x
    }
    Caption {
        id: name

        align: Text.AlignHCenter
        anchors.bottom: status.top
        anchors.top: icon.bottom
        bold: true
        ink: visuals.locked ? Theme.muted : Theme.text
        reader.enabled: false
        width: parent.width - 2 * x
        wrap: true
        x: Theme.tight
    }
    Caption {
        id: status

        align: Text.AlignHCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: 2
        ink: visuals.begun ? Theme.accent : Theme.muted
        reader.enabled: false
        width: parent.width - 2 * x
        x: Theme.gap
    }
    ProgressBar {
        id: bar

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap - 2
        height: Theme.tight
        visible: false
        width: parent.width - 2 * x
        x: Theme.radius
    }
}
