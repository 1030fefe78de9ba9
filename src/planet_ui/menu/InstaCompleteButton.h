#pragma once

#include "online/OnlineCallbacks.h"
#include "platform/scene/Component.h"

class LandscapeTile;
class Tween;

/// Ends the exploration or construction on the current region for an energy cell. It takes a skill to have
/// it.
class InstaCompleteButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tween, m_InstaCompleteECTween)

    static bool IsLearned();
    Q_INVOKABLE void InstaComplete();

private:
    /// `tile` is the region that was paid for; none if its planet has been left meanwhile.
    /// Answers whether the timer was completed.
    bool InstaCompleteCallback(OnlineServices_ErrorCodes resultCode, LandscapeTile* tile);

    bool m_WaitingForInstaComplete = false;
};
