/*
 * Declares a building that reports itself as unique and overrides the base class hooks for
 * finished construction, a new level and demolition.
 */
#pragma once

#include "world/buildings/Building.h"

/// Strengthens the bonus of the planet's climate.
class AtmosphericProcessor : public Building {
    Q_OBJECT

public:
    explicit AtmosphericProcessor(GameWorld& world, EBuildingType type = EBuildingType::AtmosphericProcessor)
        : Building(world, type) {}

    bool IsBuildingUnique() const override { return true; }

protected:
    void OnConstructionFinished() override;
    void OnUpgraded() override;
    void OnTearDownBuilding() override;
};
