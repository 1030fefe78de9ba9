#pragma once

#include "world/buildings/Building.h"

/// Grows the food that colonists eat.
class Farm : public Building {
    Q_OBJECT

public:
    explicit Farm(GameWorld& world) : Building(world, EBuildingType::Farm, EResourceType::Food) {}

    /// Only effects that are meant for farms count; research and skills do not.
    float GetProductionModifier() const override;
};
