#pragma once

#include "planet_ui/pages/BuildingSubPage.h"

class UICommericalTaskSlot;

/// The choice of the timed task that all commercial complexes of the planet work on.
class BM_SelectCommercialTask : public BuildingSubPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(UICommericalTaskSlot, m_TaskSlots)

    BM_SelectCommercialTask() : BuildingSubPage(EPageID::SelectCommercialTask) {}

    void Open() override;
    Q_INVOKABLE void ActivateBuildingTask(int taskIndex);
};
