#pragma once

#include "planet_ui/BottomMenuPage.h"

class Label;
class Sprite;

/// The page of a lake, a mountain or the sea: what it does for its neighbours.
class BM_SpecialRegion : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_RegionImage)
    SCENE_REF(Label, m_RegionDescription)
    SCENE_REF(Sprite, m_BonusSprite)
    SCENE_REF(Label, m_BonusDescription)

    BM_SpecialRegion() : BottomMenuPage(EPageID::SpecialRegion) {}

    void Open() override;
};
