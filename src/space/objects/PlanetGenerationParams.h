#pragma once

#include "foundation/types/PlanetTypes.h"

/// Hand-set region counts for one of a planet's two inner rings.
struct RingSetup {
    /// The ring is filled from the generation table, and the counts are ignored.
    bool m_Generated = false;
    int m_OreCount = 0;
    int m_GasCount = 0;
    int m_CrystalCount = 0;
    int m_LakeCount = 0;
    int m_MountainCount = 0;

    JSON_FIELDS(m_Generated, m_OreCount, m_GasCount, m_CrystalCount, m_LakeCount, m_MountainCount)
};

/// What a planet's surface is generated from. The four flags and the five probabilities belong to the sector
/// format and are carried along, but it is the prevalences that decide.
struct PlanetGenerationParams {
    EPlanetClimate m_Climate = EPlanetClimate::Tropical;
    bool m_NoLakes = true;
    bool m_NoMountains = true;
    bool m_ForceOre = false;
    bool m_ForceLake = false;
    RingSetup m_Ring01;
    RingSetup m_Ring02;
    int m_MountainProbability = 5;
    EResourcePrevalence m_Mountains = EResourcePrevalence::None;
    int m_LakeProbabiliy = 5;  // Saves spell it so.
    EResourcePrevalence m_Lakes = EResourcePrevalence::None;
    int m_OreProbability = 10;
    EResourcePrevalence m_Ore = EResourcePrevalence::None;
    int m_CrystalProbability = 10;
    EResourcePrevalence m_Crystals = EResourcePrevalence::None;
    int m_GasProbability = 0;
    EResourcePrevalence m_Gas = EResourcePrevalence::None;
    /// 0 to 99.
    int m_OceanFrequency = 0;

    JSON_FIELDS(m_Climate, m_NoLakes, m_NoMountains, m_ForceOre, m_ForceLake, m_Ring01, m_Ring02,
                m_MountainProbability, m_Mountains, m_LakeProbabiliy, m_Lakes, m_OreProbability, m_Ore,
                m_CrystalProbability, m_Crystals, m_GasProbability, m_Gas, m_OceanFrequency)
};
