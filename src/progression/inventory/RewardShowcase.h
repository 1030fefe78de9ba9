#pragma once

#include "platform/scene/Component.h"

class Label;
class Sprite;
class Tween;
class TweenAlpha;
class TweenPosition;
class SparkBurst;

/// A reward in the middle of the screen, with its amount below it, from which small copies fly into the HUD.
class RewardShowcase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_CenterSprite)
    SCENE_REF(Tween, m_InitialScale)
    SCENE_REF(Tween, m_Pop)
    SCENE_REF(Tween, m_Pulse)
    SCENE_REF(TweenAlpha, m_SpriteFade)
    SCENE_REF(Label, m_Amount)
    SCENE_REF(Tween, m_AmountScale)
    SCENE_REF(TweenAlpha, m_AmountFade)
    SCENE_REF(Sprite, m_FloatingSprite)
    SCENE_REF(TweenPosition, m_FloatingMoveTween)
    /// What else plays during a flight.
    SCENE_LIST(Tween, m_FloatingTweens)
    SCENE_REF(SparkBurst, m_Explosion)

    /// Makes the stage ready, with nothing on it yet.
    void Prepare(const QString& spriteName) const;
    void SetSprite(const QString& spriteName) const;
    void Explode() const;
    void ShowSprite() const;
    void ShowAmount(const QString& text) const;
    void SetPulsing(bool pulsing) const;
    void Pop() const;
    /// `target` is a point of the Qt Quick scene.
    void FlyTo(QPointF target) const;
    void FadeOut() const;
};
