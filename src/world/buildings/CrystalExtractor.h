/*
 * Sets up a building whose product is crystals and whose outgoing adjacency effect has the ID
 * FactoryPollution.
 */
#pragma once

#include "world/buildings/Building.h"

/// Cuts crystals out of a deposit.
class CrystalExtractor : public Building {
    Q_OBJECT

public:
    explicit CrystalExtractor(GameWorld& world, EBuildingType type = EBuildingType::CrystalExtractor)
        : Building(world, type, EResourceType::Crystals) {}

    QString GetOutgoingAdjacencyEffectID() const override { return QStringLiteral("FactoryPollution"); }
};
