#pragma once

#include <QList>
#include <QString>
#include <array>

#include "foundation/types/BuildingTypes.h"
#include "foundation/types/MissionTypes.h"
#include "foundation/types/PlanetTypes.h"

/// A colony described in a few lines, for tests, benchmarks and played scripts. It is written as a save, so
/// the game gets it by its ordinary loading. The base stands on (12, 12).
struct ColonyPlan {
    using Cell = std::array<int, 2>;

    /// An explored region and what is on it.
    struct Region {
        Cell at{};
        EBuildingType building = EBuildingType::None;
        int level = 1;
        /// Colonists, workers or units in stock.
        float content = 0;
        EResourceType product = EResourceType::None;
        /// The regions that the building supplies.
        QList<Cell> links{};
        ETerrainType terrain = ETerrainType::Normal;
        /// An extractor brings its own.
        EResourceType deposit = EResourceType::None;
        bool explored = true;

        JSON_FIELDS(at, building, level, content, product, links, terrain, deposit, explored)
    };

    /// Makes this the current planet of `SaveGame`, and stores it.
    void Write() const;
    /// Only the part that concerns the player, who is then about to play this planet.
    void WritePlayer() const;

    QString id = "FirstPlanetSector1";
    EPlanetClimate climate = EPlanetClimate::Tropical;
    quint64 money = 100000;
    /// The rings round the base that are explored; the landing explores one.
    int rings = 1;
    /// Adds this many linked and staffed buildings; from 100 on they are of every kind.
    int grown = 0;
    /// Strews lakes, mountains and deposits over the regions that nothing else describes, from the second
    /// ring on.
    bool scenery = true;
    /// Opens every building, upgrade and part of the interface.
    bool unlocked = true;
    int completedPlanets = 0;
    EArtifactEffect artifact = EArtifactEffect::HalfFoodConsumption;
    MissionTasks tasks{{EMissionGoalTypes::Colonists, EBuildingType::None, EResourceType::None, 100000}, {}};
    MissionRewards rewards{{EMissionRewardType::VirtualCurrency, 2}, {}};
    /// These come last, and replace what `rings`, `grown` and `scenery` put there.
    QList<Region> regions{};

    JSON_FIELDS(id, climate, money, rings, grown, scenery, unlocked, completedPlanets, artifact, tasks,
                rewards, regions)
};
