#pragma once

#include "planet_ui/pages/BuildingSubPage.h"

class Label;
class Sprite;

/// What one building yields, beside what the whole colony yields of the same product.
class BM_ProductionDetails : public BuildingSubPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_BuildingSprite)
    SCENE_REF(Label, m_BuildingProduction)
    SCENE_REF(Label, m_GlobalProduction)
    SCENE_REF(Label, m_NumBuildings)

    BM_ProductionDetails() : BuildingSubPage(EPageID::ProductionDetails) {}

    void UpdateUIElements() override;
};
