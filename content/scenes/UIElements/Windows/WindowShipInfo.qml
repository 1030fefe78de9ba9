import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    id: frame

    preferredWidth: 8 * Theme.touch
    preferredHeight: rows.implicitHeight
    window: WindowShipInfo {
        id: window
        m_HeaderLabel: frame.header
        m_ShipIcon: picture
        m_SpeedProgressSprites: speed.bar
        m_ColonyPodsProgressSprites: pods.bar
        m_Accessibility_EnginesLabel: speed.words
        m_Accessibility_PodsLabel: pods.words
        m_OkButton: ok
    }

    ColumnLayout {
        id: rows
        anchors.fill: parent
        spacing: Theme.gap

        Sprite {
            id: picture
            Layout.alignment: Qt.AlignHCenter
            size: 2.5 * Theme.hugeIcon
        }

        Card {
            ShipRatingRow {
                id: speed
                icon: "ship_speed"
                key: "@S_ShipSpeed"
            }
            ShipRatingRow {
                id: pods
                icon: "colony_pod"
                key: "@S_ShipColonyPods"
            }
        }

        Paragraph {
            key: "@S_ShipInfoDesc"
            ink: Theme.muted
            size: Theme.captionSize
        }
        PrimaryButton {
            id: ok
            Layout.fillWidth: true
            key: "@G_OK"
            onClicked: window.CloseWindow()
        }
    }
}
