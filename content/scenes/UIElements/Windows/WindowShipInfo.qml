import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    id: frame

    component Rating: RowLayout {
        property alias icon: sprite.name
        property alias key: caption.key
        readonly property alias bar: bar
        readonly property alias words: words

        spacing: Theme.gap

        Sprite { id: sprite }
        Label { id: caption; Layout.fillWidth: true; reader.enabled: false }
        Label { id: words }
        Segments { id: bar }
    }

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

        Sprite { id: picture; Layout.alignment: Qt.AlignHCenter; size: 2.5 * Theme.hugeIcon }

        Card {
            Rating { id: speed; icon: "ship_speed"; key: "@S_ShipSpeed" }
            Rating { id: pods; icon: "colony_pod"; key: "@S_ShipColonyPods" }
        }

        Paragraph { key: "@S_ShipInfoDesc"; ink: Theme.muted; size: Theme.captionSize }
        PrimaryButton { id: ok; Layout.fillWidth: true; key: "@G_OK"; onClicked: window.CloseWindow() }
    }
}
