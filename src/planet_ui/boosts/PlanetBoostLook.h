#pragma once

#include <QString>
#include <array>

#include "foundation/types/PlanetTypes.h"

/// How a kind of planet boost is shown.
struct PlanetBoostLook {
    EPlanetBoostType type;
    const char* sprite;
    const char* nameKey;
    const char* descriptionKey;

    /// None for an empty slot.
    static const PlanetBoostLook* Of(EPlanetBoostType type);
    QString Name() const;
    QString Description() const;
};

/// In the order in which they are offered.
inline constexpr std::array<PlanetBoostLook, 4> PLANET_BOOSTS = {{
    {EPlanetBoostType::BagOfGold, "more_startcash", "@G_Boost_Planet_1_Name", "@G_Boost_Planet_1_Desc"},
    {EPlanetBoostType::Harvesting, "effect_mountains", "@G_Boost_Planet_2_Name", "@G_Boost_Planet_2_Desc"},
    {EPlanetBoostType::Exploration, "boost_exploration", "@G_Boost_Planet_3_Name", "@G_Boost_Planet_3_Desc"},
    {EPlanetBoostType::Construction, "boost_construction", "@G_Boost_Planet_4_Name",
     "@G_Boost_Planet_4_Desc"},
}};
