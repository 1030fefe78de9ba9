#pragma once

#include "platform/scene/Component.h"

class Label;
class Tween;

/// One offer on the boost page.
class UIBoostSlot : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_BoostDescription)
    /// These flash the price when the player has no energy cell.
    SCENE_REF(Tween, m_ECCostLabelTween)
    SCENE_REF(Tween, m_ECCostLabelTweenScale)
};
