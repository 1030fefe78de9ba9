/*
 * Declares a slot that is filled once with a reward and can then play its doubling as an awaitable
 * task.
 */
#pragma once

#include "foundation/types/MissionTypes.h"
#include "platform/scene/Component.h"

class Label;
class Sprite;
class Tween;
class SparkBurst;

/// One mission reward on the award panel.
class AwardRewardSlot : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_Label)
    SCENE_REF(Sprite, m_Sprite)
    SCENE_REF(Tween, m_LabelTween)
    SCENE_REF(SparkBurst, m_FX)

    void Show(const RewardData& reward);
    Task PlayDoubling();

private:
    // Kept from Show for the doubled description.
    RewardData m_Reward;
};
