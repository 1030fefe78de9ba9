/*
 * Sets up a building with Cash as its product that reports itself as unique and offers a tax bonus
 * modifier.
 */
#pragma once

#include "world/buildings/Building.h"

/// Raises the tax that every colonist pays.
class GalacticRevenueService : public Building {
    Q_OBJECT

public:
    explicit GalacticRevenueService(GameWorld& world, EBuildingType type = EBuildingType::GRS)
        : Building(world, type, EResourceType::Cash) {}

    bool IsBuildingUnique() const override { return true; }
    float GetGRSTaxBonusModifier() const;
};
