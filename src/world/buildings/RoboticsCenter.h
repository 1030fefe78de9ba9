#pragma once

#include <cmath>

#include "world/buildings/ProcessingBuilding.h"

/// Makes fusion engines or robots, in runs that last whole ticks.
class RoboticsCenter : public ProcessingBuilding {
    Q_OBJECT

public:
    explicit RoboticsCenter(GameWorld& world, EBuildingType type = EBuildingType::RoboticsCenter)
        : ProcessingBuilding(world, type) {}

    float GetProductionTimeInTicks(bool applyModifiers) const override {
        return std::ceil(ProcessingBuilding::GetProductionTimeInTicks(applyModifiers));
    }
};
