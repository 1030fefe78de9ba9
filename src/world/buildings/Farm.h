#pragma once

#include "world/buildings/Building.h"

/// Grows the food that colonists eat.
class Farm : public Building {
    Q_OBJECT

public:
    explicit Farm(GameWorld& world, EBuildingType type = EBuildingType::Farm)
        : Building(world, type, EResourceType::Food) {}

    /// Only effects that are meant for farms count; research and skills do not.
    float GetProductionModifier() const override;
};
