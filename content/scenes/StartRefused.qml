import QtQuick
import QtQuick.Layouts
import Starstead

// What the game shows in place of itself when it cannot start on its data folder.
Rectangle {
    anchors.fill: parent
    color: Theme.ground

    StartRefusal {
        id: refusal

        m_ReasonLabel: reason
    }
    AccessibilityManager {
        z: 2
    }
    AccessibleUIGroupRoot {
    }
    Panel {
        anchors.centerIn: parent
        height: Math.min(parent.height - 2 * Theme.gap, column.implicitHeight + 2 * Theme.margin)
        width: Math.min(parent.width - 2 * Theme.gap, 640)

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap

            Title {
                Layout.fillWidth: true
                key: "@G_StartRefusedHeader"
                wrap: true
            }
            Paragraph {
                id: reason

                objectName: "Start Refusal"
            }
            PrimaryButton {
                Layout.fillWidth: true
                key: "@G_Quit"
                objectName: "Quit Button"

                onClicked: refusal.Quit()
            }
        }
    }
}
