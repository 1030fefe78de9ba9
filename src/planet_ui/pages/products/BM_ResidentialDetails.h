#pragma once

#include "planet_ui/pages/BuildingSubPage.h"

class Label;

/// How full the housing of the whole colony is.
class BM_ResidentialDetails : public BuildingSubPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_AllBuildings)
    SCENE_REF(Label, m_Occupancy)
    SCENE_REF(Label, m_OccupancyRate)

    BM_ResidentialDetails() : BuildingSubPage(EPageID::ResidentialDetails) {}

    void UpdateUIElements() override;
};
