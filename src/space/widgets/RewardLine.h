#pragma once

#include "foundation/types/MissionTypes.h"
#include "platform/scene/Component.h"

class Label;
class Sprite;

/// A reward's icon with its description.
class RewardLine : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_Sprite)
    SCENE_REF(Label, m_Label)

    /// The line hides for the kind None.
    void Show(EMissionRewardType kind, const QString& description);
};
