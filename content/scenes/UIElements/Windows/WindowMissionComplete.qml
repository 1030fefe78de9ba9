import QtQuick
import Starstead

WindowFrame {
    preferredHeight: 2 * Theme.touch
    preferredWidth: 400
    titleKey: "@MG_MissionAccomplished"

    window: WindowMissionComplete {
        m_RewardLabel: rewards
        m_WindowId: GameWindow.MissionComplete
    }

    CenteredText {
        id: rewards

        anchors.fill: parent
    }
}
