import QtQuick
import Starstead

Blocker {
    AccessibleUIGroupRoot {
        m_PopUp: true
    }
    TutorialDialogPage {
        id: page
        m_DialogText: words
    }

    Card {
        anchors.centerIn: parent
        width: 7 * Theme.touch

        Paragraph {
            id: words
        }
        PrimaryButton {
            key: "@G_Continue"
            onClicked: page.OnContinuePressed()
        }
    }
}
