/*
 * Declares a page that keeps no worker figures of its own, so what it shows is read from the
 * current building.
 */
#pragma once

#include "planet_ui/pages/BuildingSubPage.h"

class Building;
class Label;
class Slider;

/// Sets how many of its places a building may fill with workers.
class BM_WorkerDistribution : public BuildingSubPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_CurrentWorkerPercentage)
    SCENE_REF(Label, m_CurrentWorkers)
    SCENE_REF(Label, m_CurrentWorkerTargetCount)
    SCENE_REF(Slider, m_MaxWorkerBar)

    BM_WorkerDistribution() : BuildingSubPage(EPageID::WorkerDistribution) {}

    void Open() override;
    void UpdateUIElements() override;
    Q_INVOKABLE void OnSliderChanged();
    Q_INVOKABLE void OnFillBuilding();
    Q_INVOKABLE void OnShutDownBuilding();

private:
    // For changes that did not come from the slider: sets the bar to the building's target, then
    // refreshes the labels.
    void ShowTarget(const Building& building);
};
