#include "foundation/types/BuildingKinds.h"

const KindTable<EBuildingType, BuildingKind>& BuildingKinds() {
    using enum EBuildingType;
    constexpr EBuildingCategory HOMES = EBuildingCategory::Residential;
    constexpr EBuildingCategory COMMERCE = EBuildingCategory::Commercial;
    constexpr EBuildingCategory INDUSTRY = EBuildingCategory::Industrial;
    using Unlocks = save_records::UnlockData;
    static const KindTable<EBuildingType, BuildingKind> KINDS = {
        {EBuildingType::None, EBuildingType::MAX},
        {
            {EBuildingType::Residential, {nullptr, HOMES, false, "Residential", "Housing", "Residential"}},
            {CrystalExtractor,
             {&Unlocks::cE, INDUSTRY, false, "CrystalExtractor", "CrystalExtractor", "CrystalExtractor"}},
            {Factory, {&Unlocks::f, INDUSTRY, false, "Factory", "Factory", "Factory"}},
            {Storage, {&Unlocks::sb, COMMERCE, false, "Warehouse", "Storage", "Storage"}},
            {CommercialComplex,
             {&Unlocks::cb, COMMERCE, false, "Commercial", "Commercial", "CommercialComplex"}},
            {Farm, {nullptr, INDUSTRY, false, "HydroFarm", "Farm", "Farm"}},
            {OreExtractor, {&Unlocks::oe, INDUSTRY, false, "Mine", "Mine", "OreExtractor"}},
            {BaseStation, {nullptr, EBuildingCategory::None, false, "HQ", "BaseStation", "ColonyBase"}},
            {GasHarvester, {&Unlocks::gH, INDUSTRY, false, "GasHarvester", "GasHarvester", "GasHarvester"}},
            {SensorArray, {&Unlocks::sa, HOMES, true, "Sensor_Array", "SensorArray", "SensorArray"}},
            {GRS, {&Unlocks::grs, COMMERCE, true, "GRS", "GRS", "GRS"}},
            {CommunityPark, {&Unlocks::cp, HOMES, false, "CommunityPark", "CommunityPark", "CommunityPark"}},
            {Hospital, {&Unlocks::h, HOMES, true, "Hospital", "Hospital", "Hospital"}},
            {RoboticsCenter,
             {&Unlocks::rc, INDUSTRY, false, "RoboticCenter", "RoboticsCenter", "RoboticsCenter"}},
            {SalineFiltrationPlant,
             {&Unlocks::sp, INDUSTRY, false, "SalineFiltrationPlant", "SalineFiltrationPlant",
              "SalineFiltrationPlant"}},
            {TradePort, {&Unlocks::tp, COMMERCE, true, "Tradeport", "TradePort", "TradePort"}},
            {AtmosphericProcessor,
             {&Unlocks::ap, HOMES, true, "AtmosphericProcessor", "AtmosphericProcessor",
              "AtmosphericProcessor"}},
        }};
    return KINDS;
}
