#pragma once

#include "foundation/types/BuildingTypes.h"
#include "foundation/types/PlanetTypes.h"
#include "planet_ui/pages/BuildingSubPage.h"

class UIBoostSlot;

/// The boosts that can be bought, for an energy cell, for all buildings of the current building's kind.
class BM_BoostSelection : public BuildingSubPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(UIBoostSlot, m_BoostSlots)

    BM_BoostSelection() : BuildingSubPage(EPageID::BoostSelection) {}

    void Open() override;
    Q_INVOKABLE void BoostSlotClicked(int slotIndex);
    Q_INVOKABLE void GoToShop();

private:
    void ActivateSelectedBoost(EBuildingType buildingType, EBoostType boost);

    QList<EBoostType> m_AvailableBoosts;
};
