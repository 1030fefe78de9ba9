import QtQuick
import Starstead

Item {
    objectName: "Dialog Tutorials"

    TutorialSystem {
        m_TutorialSet: "data/tutorials/dialogs.json"
        m_DemoModeTutorialSet: "data/tutorials/dialogs_demo.json"
    }
}
