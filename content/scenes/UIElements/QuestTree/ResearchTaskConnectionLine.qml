import QtQuick
import Starstead

TreeLine {
    id: line

    lit: connector.lit

    ResearchLineConnector {
        id: connector

        m_FromButton: line.from
        m_ToButton: line.to
    }
}
