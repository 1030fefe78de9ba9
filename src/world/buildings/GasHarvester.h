#pragma once

#include "world/buildings/Building.h"

/// Draws gas from a vent.
class GasHarvester : public Building {
    Q_OBJECT

public:
    explicit GasHarvester(GameWorld& world)
        : Building(world, EBuildingType::GasHarvester, EResourceType::Gas) {}

    QString GetOutgoingAdjacencyEffectID() const override { return QStringLiteral("FactoryPollution"); }
};
