import QtQuick
import QtQuick.Layouts
import Starstead

// Help for players who use the screen reader. It covers the whole game.
Rectangle {
    anchors.fill: parent
    color: Theme.ground

    AccessibleUIGroupRoot {
        m_PopUp: true
    }
    Accessibility_HowToPlay {
        id: help

        m_HelpTopicHeaderLabel: topic
        m_ListRoot: list.column
        m_ScrollView: list
    }
    Ormlyn_BackCloseEventListener {
        onBack: help.OnBackPressed()
    }
    Blocker {
    }
    ColumnLayout {
        anchors.centerIn: parent
        height: parent.height - 2 * Theme.margin
        spacing: Theme.margin
        width: Math.min(parent.width - 2 * Theme.margin, 12 * Theme.touch)

        Title {
            Layout.fillWidth: true
            key: "@A_HowToPlay_Title"
            reader.m_ForceStartHere: true
        }
        Heading {
            id: topic

            Layout.fillWidth: true
            ink: Theme.accent
        }
        ScrollView {
            id: list
        }
        SecondaryButton {
            Layout.fillWidth: true
            icon: "icon_back"
            key: "@G_Back"

            onClicked: help.OnBackPressed()
        }
    }
}
