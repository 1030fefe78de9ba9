/*
 * A building set up with ore as its resource, naming the factory pollution effect as what it gives
 * its neighbours.
 */
#pragma once

#include "world/buildings/Building.h"

/// Digs ore out of a deposit.
class Mine : public Building {
    Q_OBJECT

public:
    explicit Mine(GameWorld& world, EBuildingType type = EBuildingType::OreExtractor)
        : Building(world, type, EResourceType::Ore) {}

    QString GetOutgoingAdjacencyEffectID() const override { return QStringLiteral("FactoryPollution"); }
};
