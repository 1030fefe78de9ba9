/*
 * Declares a marker that is switched on and off rather than destroyed, with the object's active
 * flag as the sole record of whether it is in use.
 */
#pragma once

#include "planet_ui/links/LinkTargetState.h"
#include "platform/scene/Component.h"

class Sprite;
class Tween;
class UIFollowTarget;

/// The link or unlink marker over a region in the connection mode.
class ConnectionPopup : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(UIFollowTarget, m_FollowTarget)
    SCENE_REF(Sprite, m_MainSprite)
    SCENE_REF(Sprite, m_OverlaySprite)
    SCENE_REF(Tween, m_ScaleTween)

    using SelectionState = LinkTargetState;

    void Spawn(SceneObject* attachPoint);
    void SetState(SelectionState newState);
    void Disable() { Object()->SetActive(false); }
    // A marker that SetState hid for a disabled target counts as finished too.
    bool IsFinished() const { return !Object()->IsActiveSelf(); }
};
