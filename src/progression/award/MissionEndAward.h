#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;
class PlayerLevelUpDisplay;

/// The celebration over the colony base when a mission is turned in; the template "Misc/MissionEndAwards". It
/// lets off the fireworks and sets the pace at which its panel tells what the planet has earned.
class MissionEndAward : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(ParticleSystem, m_Firework)

    void Init(SceneObject* baseRegion);
    /// The wait in progress still ends; all later ones are left out.
    /// The back key: the sequence runs through at once, and a player who listens hears the award again.
    void SkipAnimationsAndEnd();

private:
    Task PlayAwardSequence();
    Task LetOffFireworks();
    Task PresentExperience();
    Task PresentRewards();
    Task Pause(float seconds) const;

    SceneRef<PlayerLevelUpDisplay> m_LevelUpUIElement;
    bool bEndNow = false;
};
