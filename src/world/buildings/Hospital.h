/*
 * A building that adds two things to its base: it reports itself as unique and offers a growth
 * modifier.
 */
#pragma once

#include "world/buildings/Building.h"

/// Makes the colony grow faster.
class Hospital : public Building {
    Q_OBJECT

public:
    explicit Hospital(GameWorld& world, EBuildingType type = EBuildingType::Hospital)
        : Building(world, type) {}

    bool IsBuildingUnique() const override { return true; }
    float GetHospitalGrowthModifier() const;
};
