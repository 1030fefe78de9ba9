import QtQuick
import Starstead

// An empty frame that lays itself out for the orientation. Nothing opens it.
WindowFrame {
    preferredHeight: 2 * Theme.touch
    preferredWidth: 400
    titleKey: "@MG_MissionGoals"

    window: GameWindow {
        m_WindowId: GameWindow.PlanetProgress
    }
}
