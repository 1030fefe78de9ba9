#pragma once

#include "foundation/types/BuildingTypes.h"
#include "platform/scene/Component.h"

class Button;
class Label;
class Planet;
class RatingBar;
class RewardLine;

/// The page of a planet that is still to be completed: its climate, its deposits, its mission, and whether
/// the player can land.
class PlanetPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_DescriptionLabel)
    /// Ore, crystals and gas.
    SCENE_LIST(RatingBar, m_Amounts)
    SCENE_LIST(Label, m_MissionGoals)
    SCENE_LIST(RewardLine, m_MissionRewards)
    SCENE_REF(Button, m_ColonizeButton)
    SCENE_REF(Label, m_ButtonTextLabel)
    SCENE_REF(Label, m_CannotColonizeLabel)
    SCENE_REF(SceneObject, m_InProgressLabel)

    void Show(Planet* planet);

    Q_INVOKABLE void PlanetButtonClick_Ore() { ExplainDeposit(EResourceType::Ore); }
    Q_INVOKABLE void PlanetButtonClick_Crystals() { ExplainDeposit(EResourceType::Crystals); }
    Q_INVOKABLE void PlanetButtonClick_Gas() { ExplainDeposit(EResourceType::Gas); }

private:
    void OnFrame() override;

    void ShowDeposits();
    void ShowMission();
    void UpdateTravelHint();
    void ExplainDeposit(EResourceType product) const;

    SceneRef<Planet> m_Planet;
    float m_TravelUpdateInterval = 0;
};
