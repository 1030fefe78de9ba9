#pragma once

#include "platform/scene/Component.h"

class Tween;
class UIFollowTarget;

/// The marker over the colony ship while it waits for a destination.
class ShipSelector : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(UIFollowTarget, m_FollowTarget)
    SCENE_REF(Tween, m_TweenIn)

    /// Shows the marker and lets it pop in.
    void UpdateContent();
};
