import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    preferredHeight: column.implicitHeight
    preferredWidth: 8 * Theme.touch
    titleKey: "@G_AccelerateHeader"
    window: WindowAccelerate {
        id: accelerate
        m_AccelerateButton: button
        m_EnergyCellsLabel: cells.label
        m_RewardLabel: reward
        m_TaskNameLabel: task
        m_WindowId: GameWindow.Accelerate
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Theme.gap

        Heading {
            id: task
            Layout.fillWidth: true
        }
        Paragraph {
            id: reward
            ink: Theme.muted
        }
        Figure {
            id: cells
            icon: "energy_cell"
            ink: Theme.energy
            spokenKey: "@G_VirtualCurrency"
        }
        PrimaryButton {
            id: button
            Layout.fillWidth: true
            key: "@G_Accelerate"
            onClicked: accelerate.OnAccelerate()
        }
        SecondaryButton {
            Layout.fillWidth: true
            icon: "icon_shop"
            key: "@G_Shop"
            onClicked: accelerate.OnGoToShop()
        }
    }
}
