import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    preferredHeight: column.implicitHeight
    preferredWidth: 8 * Theme.touch
    titleKey: "@G_TimeOrbHeader"
    window: WindowTimeOrb {
        id: orb
        m_DescriptionLabel: description
        m_DurationLabel: duration.label
        m_UseForTimeOrbButton: useItem
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: Theme.gap

        Showpiece {
            icon: "time_orb"
        }
        Figure {
            id: duration
            Layout.alignment: Qt.AlignHCenter
            icon: "icon_time"
            size: Theme.headingSize
        }
        Paragraph {
            id: description
            Layout.bottomMargin: Theme.gap
            align: Text.AlignHCenter
            ink: Theme.muted
        }
        PrimaryButton {
            id: useItem
            Layout.fillWidth: true
            objectName: "Use Time Orb"
            text: orb.useItemText
            onClicked: orb.OnActivateUsingTImeOrbButton()
        }
        SecondaryButton {
            Layout.fillWidth: true
            icon: "energy_cell"
            key: "@G_TimeOrbActivateNow"
            onClicked: orb.OnActivateButton()
        }
    }
}
