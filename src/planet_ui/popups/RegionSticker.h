#pragma once

#include "platform/scene/Component.h"
#include "world/regions/LandscapeTile.h"

class Label;
class Sprite;
class Tween;
class UIFollowTarget;

/// The sticker over a neighbour that tells what it does to the selected region.
class RegionSticker : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(UIFollowTarget, m_FollowTarget)
    SCENE_REF(Sprite, m_Icon)
    SCENE_REF(Label, m_EffectValueLabel)
    SCENE_REF(Label, m_DescriptionLabel)
    SCENE_REF(Tween, m_TweenScale)

    /// `tile` is the neighbour that causes the effect.
    void Init(const LandscapeTile& tile, const LandscapeTile::SModifierEffectInfo& modifierInfo);
};
