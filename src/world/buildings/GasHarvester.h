/*
 * A building set up with gas as its resource, naming the factory pollution effect as what it gives
 * its neighbours.
 */
#pragma once

#include "world/buildings/Building.h"

/// Draws gas from a vent.
class GasHarvester : public Building {
    Q_OBJECT

public:
    explicit GasHarvester(GameWorld& world, EBuildingType type = EBuildingType::GasHarvester)
        : Building(world, type, EResourceType::Gas) {}

    QString GetOutgoingAdjacencyEffectID() const override { return QStringLiteral("FactoryPollution"); }
};
