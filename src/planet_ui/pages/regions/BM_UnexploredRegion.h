#pragma once

#include "planet_ui/BottomMenuPage.h"

class Button;
class Label;
class LandscapeTile;

/// The page of a region that has not been explored yet. It shows what exploring costs and, once the drone is
/// out, how long is left.
class BM_UnexploredRegion : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_Undiscovered_CostLabel)
    SCENE_REF(Label, m_Undiscovered_TimeLabel)
    SCENE_REF(Button, m_ExploreButton)
    /// What the colony lacks to pay for the drone.
    SCENE_REF(Label, m_ShortfallLabel)

    BM_UnexploredRegion() : BottomMenuPage(EPageID::UnexploredRegion) {}

    void Open() override;
    Q_INVOKABLE void ExploreTile();

protected:
    void Animate() override;

private:
    void ShowOffer(const LandscapeTile& tile);
};
