#pragma once

#include "world/buildings/Building.h"

/// Waters the farms around it from the sea.
class SalineFiltrationPlant : public Building {
    Q_OBJECT

public:
    explicit SalineFiltrationPlant(GameWorld& world,
                                   EBuildingType type = EBuildingType::SalineFiltrationPlant)
        : Building(world, type) {}

    QString GetOutgoingAdjacencyEffectID() const override;
};
