#pragma once

#include "ui/GameWindow.h"

class Button;
class Label;

/// Offers to finish the running research for energy cells. The screen manager does not build it: the research
/// booster window has taken over its job.
class WindowAccelerate : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(int, m_AccelerationCost, 10)
    SCENE_REF(Label, m_TaskNameLabel)
    SCENE_REF(Label, m_RewardLabel)
    SCENE_REF(Label, m_EnergyCellsLabel)
    SCENE_REF(Button, m_AccelerateButton)

    void Open() override;
    void Close() override;
    void CloseWindow() override { Close(); }

    Q_INVOKABLE void OnAccelerate();
    Q_INVOKABLE void OnGoToShop();
};
