#pragma once

#include "planet_ui/BottomMenuPage.h"

class Button;
class MissionGoalRow;

/// The goals of the planet's mission, and the button that turns it in.
class BM_MissionProgress : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(MissionGoalRow, m_MissionGoalInlays)
    SCENE_REF(Button, m_CompleteButton)

    BM_MissionProgress() : BottomMenuPage(EPageID::MissionProgress) {}

    void UpdateUIElements() override;
    void GoBack() override;
    Q_INVOKABLE void CompleteMission();
};
