#pragma once

#include "planet_ui/BottomMenuPage.h"

class Button;
class Label;
class ProgressBar;
class Sprite;

/// The page of the main base: the colony at a glance.
class BM_ColonyBase : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Button, m_ObjectiveButton)
    SCENE_REF(Label, m_ObjectiveStatus)
    SCENE_REF(ProgressBar, m_ObjectiveProgressBar)
    SCENE_REF(Label, m_ColonyDetailsLabel)
    SCENE_REF(Label, m_TaxIncomeLabel)
    SCENE_REF(Label, m_ResearchTasksProgress)
    SCENE_REF(Sprite, m_PlanetSprite)
    /// Why there is no way back to space yet, and what opens it.
    SCENE_REF(Label, m_WayToSpaceLabel)

    BM_ColonyBase() : BottomMenuPage(EPageID::ColonyBase) {}

    void Open() override;
    void UpdateUIElements() override;
    Q_INVOKABLE void OnOpenStorageWindow_Pressed();
    Q_INVOKABLE void OnOpenCargoWindow_Pressed();
    Q_INVOKABLE void OnOpenPlanetWindow_Pressed();

private:
    void UpdateMissionGoals();
    void ShowWayToSpace();
};
