#pragma once

#include "world/buildings/Building.h"

/// Lets more colonists live in the houses around it.
class CommunityPark : public Building {
    Q_OBJECT

public:
    explicit CommunityPark(GameWorld& world, EBuildingType type = EBuildingType::CommunityPark)
        : Building(world, type) {}

    QString GetOutgoingAdjacencyEffectID() const override;
};
