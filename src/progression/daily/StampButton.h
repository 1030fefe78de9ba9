#pragma once

#include "platform/scene/Component.h"

class Label;
class Sprite;

/// One day of the stamp card, with the reward of that day.
class StampButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class EStampState { None, Stamped, ReadyToStamp, CurrentDayLocked, Locked };

    /// Counted from 0; the last stamp stands for its own day and all later ones.
    SCENE_FIELD(int, m_Day, 0)
    SCENE_REF(Label, m_DayLabel)
    SCENE_REF(Label, m_RewardAmountLabel)
    SCENE_REF(Sprite, m_GenericSprite)
    SCENE_REF(SceneObject, m_Checkmark)
    SCENE_REF(SceneObject, m_GlowSprite)
    NOTIFYING_FIELD(bool, selected, Selected, false)

    /// The state of a day's stamp on a card with so many stamps.
    static EStampState StateOf(int day, int progress, bool canStamp);
    void SetState(EStampState newState);
};
