#pragma once

#include "platform/scene/Component.h"

class Label;
class Sprite;
class Tween;
class UIFollowTarget;

/// A text with an icon that rises from a region and fades.
class FloatingPopUp : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(UIFollowTarget, m_FollowTarget)
    SCENE_REF(Sprite, m_Sprite)
    SCENE_REF(Label, m_AmountLabel)
    SCENE_REF(Tween, m_MovementTween)
    SCENE_REF(Tween, m_FadeTween)

    bool IsFinished() const { return !Object()->IsActiveSelf(); }
    Q_INVOKABLE void TweenDone() { Object()->SetActive(false); }

protected:
    void Rise(SceneObject* attachPoint, const QString& spriteName, const QString& text);
};
