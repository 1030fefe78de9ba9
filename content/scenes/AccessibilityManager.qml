import QtQuick
import Starstead

// The screen reader: its voice, the blocker that keeps touches from the interface, and the focus frame.
Item {
    anchors.fill: parent

    Ormlyn_AudioQueue {
        id: queue
    }
    Ormlyn_AccessibilityManager {
        m_AudioQueue: queue
        m_Frame: frame
        m_SaveEnabledState: true
        m_TouchBlocker: blocker
    }
    Blocker {
        id: blocker

        objectName: "Screen Reader Blocker"
        passesSwipes: true
        visible: false
    }
    Rectangle {
        id: frame

        border.color: Theme.focus
        border.width: 3
        color: "transparent"
        objectName: "Item Frame"
        radius: Theme.radius
        visible: false
    }
}
