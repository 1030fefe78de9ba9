#pragma once

#include "world/buildings/Building.h"

/// Cuts crystals out of a deposit.
class CrystalExtractor : public Building {
    Q_OBJECT

public:
    explicit CrystalExtractor(GameWorld& world)
        : Building(world, EBuildingType::CrystalExtractor, EResourceType::Crystals) {}

    QString GetOutgoingAdjacencyEffectID() const override { return QStringLiteral("FactoryPollution"); }
};
