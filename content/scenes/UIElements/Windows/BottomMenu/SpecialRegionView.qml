import QtQuick
import Starstead

MenuPage {
    BM_SpecialRegion {
        m_RegionImage: about.sprite
        m_RegionDescription: description
        m_BonusSprite: bonus.sprite
        m_BonusDescription: bonus.label
    }
    PictureAndText {
        id: about

        Paragraph {
            id: description
        }
    }
    StatCard {
        id: bonus
        key: "@B_Menu_Effect"
    }
}
