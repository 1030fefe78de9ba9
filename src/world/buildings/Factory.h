#pragma once

#include "world/buildings/ProcessingBuilding.h"

/// Makes construction materials, computer parts or quantum batteries.
class Factory : public ProcessingBuilding {
    Q_OBJECT

public:
    explicit Factory(GameWorld& world, EBuildingType type = EBuildingType::Factory)
        : ProcessingBuilding(world, type) {}
};
