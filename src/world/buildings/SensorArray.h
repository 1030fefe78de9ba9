#pragma once

#include "world/buildings/Building.h"

/// Makes exploring cheaper and faster.
class SensorArray : public Building {
    Q_OBJECT

public:
    explicit SensorArray(GameWorld& world, EBuildingType type = EBuildingType::SensorArray)
        : Building(world, type) {}

    bool IsBuildingUnique() const override { return true; }
    /// The factor on the cost and the time of an exploration.
    static float GetExplorationModifier(int upgradeLevel);
};
