#pragma once

#include "platform/scene/Component.h"

class Label;
class ProgressBar;
class Tween;

/// The button of the bottom menu that offers a boost for the building's kind, or shows how long its boost
/// still runs.
class BoostContainer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_ReadyLabel)
    SCENE_REF(Label, m_TimerLabel)
    SCENE_REF(SceneObject, m_WaitingSprite)
    SCENE_REF(ProgressBar, m_TimerProgressBar)
    SCENE_REF(SceneObject, m_Glow)
    SCENE_REF(Tween, m_TimerScaleIn)
    SCENE_REF(SceneObject, m_BoostFX)

    void UpdateBoostProgress();
    /// A boost has been ordered and the backend has not answered yet.
    bool IsWaiting() const { return m_Waiting; }
    void SetWaiting(bool bWaiting);
    void AnimateEnergyCell();

private:
    bool m_Waiting = false;
};
