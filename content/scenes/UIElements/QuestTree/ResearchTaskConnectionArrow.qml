import QtQuick
import Starstead

// Can stand in for ResearchTaskConnectionLine.
Sprite {
    id: arrow

    required property Item from
    required property Item to

    name: "icon_right"

    ResearchLineConnector {
        id: connector

        m_FromButton: arrow.from
        m_ToButton: arrow.to
    }
    ConnectionArrow {
        m_Connector: connector
        m_DisabledColor: Theme.line
        m_EnabledColor: Theme.accent
        m_Sprite: arrow
    }
}
