#pragma once

#include <array>

#include "foundation/types/BuildingTypes.h"
#include "space/objects/PlanetGenerationParams.h"

/// A deposit, the building that works it, and where a planet's parameters say how common it is.
struct Deposit {
    EResourceType product;
    EBuildingType extractor;
    EResourcePrevalence PlanetGenerationParams::*prevalence;
};

inline constexpr std::array DEPOSITS{
    Deposit{EResourceType::Ore, EBuildingType::OreExtractor, &PlanetGenerationParams::m_Ore},
    Deposit{EResourceType::Crystals, EBuildingType::CrystalExtractor, &PlanetGenerationParams::m_Crystals},
    Deposit{EResourceType::Gas, EBuildingType::GasHarvester, &PlanetGenerationParams::m_Gas},
};
