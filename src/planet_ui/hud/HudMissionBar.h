#pragma once

#include "platform/scene/Component.h"

class Label;
class ProgressBar;
class Sprite;

/// The tasks of the planet's mission at the foot of the screen. It glows once they are all done.
class HudMissionBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// One entry for each task.
    SCENE_LIST(Label, m_GoalLabels)
    SCENE_LIST(Sprite, m_MissionCheckmarks)
    SCENE_REF(ProgressBar, m_BottomBarGoalProgress)
    SCENE_REF(SceneObject, m_MissionGoalGlow)

    void UpdateMissionProgress();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    float m_RewardCheckTimer = 0;
};
