import QtQuick
import QtQuick.Layouts
import Starstead

// The list in which a player who uses the screen reader links buildings.
Item {
    anchors.fill: parent

    Accessibility_SelectConnectionTarget {
        id: picker
        m_ListRoot: list.column
        m_ErrorLabel: error
        m_ButtonPrefab: "UIElements/Planet/TargetListButton"
        m_LabelPrefab: "UIElements/Planet/TargetListLabel"
    }
    AccessibleUIGroupRoot {
        m_PopUp: true
    }
    Ormlyn_BackCloseEventListener {
        onBack: picker.OnCloseButtonPressed()
    }
    Panel {
        anchors.fill: parent
        fill: Theme.ground
        radius: 0
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap

        Title {
            Layout.fillWidth: true
            key: "@A_OutgoingConnections"
        }
        Paragraph {
            id: error
            ink: Theme.bad
            key: "@A_MaxOutgoingReached"
        }
        ScrollView {
            id: list
        }
        SecondaryButton {
            Layout.fillWidth: true
            key: "@G_Close"
            onClicked: picker.OnCloseButtonPressed()
        }
    }
}
