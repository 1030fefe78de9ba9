#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;
class RewardLine;
class Wormhole;

/// The page of a wormhole: what the sector asks before it can be left, its rewards, and the jump button.
class WormholePage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_SectorRequirement_01Label)
    SCENE_REF(SceneObject, m_Requirement_01_Completed)
    SCENE_LIST(RewardLine, m_SectorRewards)
    SCENE_REF(Button, m_JumpButton)
    SCENE_REF(Label, m_TravelWarningJumpLabel)

    void Show(const Wormhole& wormhole);
    /// Why the ship cannot jump now; empty if it can.
    static QString GetObstacle(const Wormhole& wormhole);
};
