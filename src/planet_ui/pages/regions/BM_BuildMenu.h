#pragma once

#include "foundation/types/BuildingTypes.h"
#include "planet_ui/BottomMenuPage.h"

class Button;

/// The first page of a free region: the three categories of buildings.
class BM_BuildMenu : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, m_HousingButton)
    SCENE_REF(Button, m_CommercialButton)
    SCENE_REF(Button, m_IndustrialButton)

    BM_BuildMenu() : BottomMenuPage(EPageID::BuildMenu) {}

    void Open() override;
    void GoBack() override;
    Button* GetButtonForCategory(EBuildingCategory category) const;
};
