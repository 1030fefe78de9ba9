#pragma once

#include "world/buildings/Building.h"

/// Earns money while the planet's commercial task runs.
class CommercialComplex : public Building {
    Q_OBJECT

public:
    explicit CommercialComplex(GameWorld& world, EBuildingType type = EBuildingType::CommercialComplex)
        : Building(world, type, EResourceType::Cash) {}

    bool HasActiveTask() const;
    /// In seconds; -1 without a task.
    float GetRemainingTaskDuration() const;

protected:
    void CalculateTickProductionData() override;
    void OnUpdateTick() override;
    BuildingErrorStatus FindOwnError() const override;
};
