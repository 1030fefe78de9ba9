#pragma once

#include <QObject>

#include "platform/text/Json.h"

/// What a planet's save says about its land and its boosts. The numbers are stored.
namespace planet_types {
Q_NAMESPACE

enum class EPlanetClimate { None, Tropical, Desert, Ice, Volcano };
Q_ENUM_NS(EPlanetClimate)

enum class ETerrainType { Invalid = 0, Normal = 1, Mountain = 3, Sea = 5, Lake = 6, Artifact = 7 };
Q_ENUM_NS(ETerrainType)

enum class ELandscapeState { Unexplored, Explored, InExploration, UnderConstruction };
Q_ENUM_NS(ELandscapeState)

enum class EResourcePrevalence { None, Low, Medium, High };
Q_ENUM_NS(EResourcePrevalence)

enum class EArtifactEffect { None, HalfFoodConsumption, InstantBuildAndExplore, ArtifactOfTime };
Q_ENUM_NS(EArtifactEffect)

enum class EPlanetBoostType { None, BagOfGold, Harvesting, Construction, Exploration };
Q_ENUM_NS(EPlanetBoostType)

enum class EBoostType {
    Invalid = -1,
    ProductionBonus,
    GrowthRate,
    CheaperConstruction,
    LowerFoodConsumption,
    CheaperExploration,
    DoubleProductChance,
    MAX
};
Q_ENUM_NS(EBoostType)

}  // namespace planet_types

using planet_types::EArtifactEffect;
using planet_types::EBoostType;
using planet_types::ELandscapeState;
using planet_types::EPlanetBoostType;
using planet_types::EPlanetClimate;
using planet_types::EResourcePrevalence;
using planet_types::ETerrainType;

/// One of the main base's slots for a planet boost; empty while its type is None.
struct PlanetBoostSlot {
    EPlanetBoostType m_BoostType = EPlanetBoostType::None;
    float m_RemainingTime = 0;

    JSON_FIELDS(m_BoostType, m_RemainingTime)
};
