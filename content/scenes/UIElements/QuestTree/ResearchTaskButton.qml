import QtQuick
import "../Windows/ResearchTree"
import Starstead

// A task in one of the three columns of the research tree.
Button {
    id: button

    required property int column
    required property int row

    height: 128
    sound: ""
    width: (parent.width - 2 * Theme.radius) / 3
    x: column * (width + Theme.radius)
    y: Theme.margin + row * (height + Theme.largeIcon)

    data: [
        QuestButton {
            id: task

            m_ButtonVisuals: card.visuals
            m_CenterOnClickHelper: centering
        },
        UICenterOnClick {
            id: centering
        }
    ]

    onClicked: task.ButtonClicked()

    ResearchButton_Default {
        id: card

        anchors.fill: parent
    }
}
