import QtQuick
import Starstead

Item {
    objectName: "Timeline Tutorials"

    Pellarin {
        // The space map and the planet start them; over the main menu a step's events would reach nobody.
        m_AutoStartOnAppStart: false
        m_ShowAllDialogPagesAtOnce: true
    }
}
