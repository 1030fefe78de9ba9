import QtQuick
import QtQuick.Layouts
import Starstead

WindowFrame {
    id: frame

    component Section: Card {
        readonly property alias body: body
        readonly property alias heading: heading
        readonly property alias picture: picture

        Layout.fillHeight: true
        Layout.preferredWidth: 1
        padding: Theme.margin

        RowLayout {
            spacing: Theme.radius

            Sprite {
                id: picture
                size: Theme.hugeIcon - Theme.margin
            }
            Heading {
                id: heading
                Layout.fillWidth: true
                ink: Theme.accent
            }
        }
        Paragraph {
            id: body
            Layout.fillHeight: true
            verticalAlign: Text.AlignTop
        }
    }

    preferredHeight: sections.implicitHeight
    preferredWidth: 14 * Theme.touch
    titleKey: "@G_Help"
    window: WindowHelp {
        m_GeneralHeader: general.heading
        m_GeneralInfo: general.body
        m_Header: frame.header
        m_MainSprite: general.picture
        m_SpecificHeader: specific.heading
        m_SpecificInfo: specific.body
        m_SpecificSprite: specific.picture
    }

    GridLayout {
        id: sections
        anchors.fill: parent
        columnSpacing: Theme.gap
        columns: Display.portrait ? 1 : 2
        rowSpacing: Theme.gap

        Section {
            id: general
        }
        Section {
            id: specific
        }
    }
}
