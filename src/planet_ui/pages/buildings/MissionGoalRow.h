#pragma once

#include "platform/scene/Component.h"

class Label;
class ProgressBar;

/// One goal on the mission page.
class MissionGoalRow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_MissionDescription)
    SCENE_REF(Label, m_ProgressDetailsLabel)
    SCENE_REF(Label, m_CompletionPercentage)
    SCENE_REF(ProgressBar, m_CompletionProgressbar)
    /// What holds the goal back, when a building in trouble does.
    SCENE_REF(Label, m_StallLabel)
};
