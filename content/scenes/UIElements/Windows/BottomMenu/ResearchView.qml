import QtQuick
import Starstead

MenuPage {
    BM_ResearchTasks {
        m_HeaderKey: "@B_Menu_Research"
        m_ResearchNamesList: [hint]
    }
    PictureAndText {
        sprite.name: "icon_research"

        Paragraph {
            id: hint
            key: "@B_Menu_ResearchInfo"
        }
    }
}
