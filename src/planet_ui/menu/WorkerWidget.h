#pragma once

#include "platform/scene/Component.h"

class Building;
class Label;

/// The button of the bottom menu that tells how well a building is staffed.
class WorkerWidget : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_WorkerSettingsPercentage)
    SCENE_REF(Label, m_WorkerSettingValues)

    void ShowWorkers(const Building& building);
};
