import QtQuick
import QtQuick.Layouts
import "Help"
import Starstead

WindowFrame {
    id: frame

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

        HelpSection {
            id: general
        }
        HelpSection {
            id: specific
        }
    }
}
