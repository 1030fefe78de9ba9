#pragma once

#include "planet_ui/BottomMenuPage.h"
#include "world/buildings/Housing.h"

class Label;

/// The page of a house: who lives there, how fast they multiply and what they eat.
class BM_ResidentialBuilding : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_Occupancy)
    SCENE_REF(Label, m_FoodConsumptionThisBuilding)
    SCENE_REF(Label, m_FoodConsumptionPerColonist)
    /// Says why the house holds fewer colonists than its level gives, when a neighbour is the cause.
    SCENE_REF(Label, m_CapacityLoweredNote)

    BM_ResidentialBuilding() : BottomMenuPage(EPageID::ResidentialBuilding) {}

    void Open() override;
    void UpdateUIElements() override;

protected:
    void Animate() override;

private:
    void ShowOccupancy(Housing& house);
    void ShowFood(const Housing& house);
};
