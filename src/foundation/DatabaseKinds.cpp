// Which building belongs to which category, and which makes what.

#include "foundation/Database.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/scene/Random.h"
#include "platform/text/Log.h"

bool Database::IsBuildingTypeUnique(EBuildingType type) {
    const BuildingKind* kind = BuildingKinds().Find(type);
    return kind && kind->isUnique;
}

EBuildingCategory Database::GetBuildingCategoryOfBuilding(EBuildingType type) {
    if (const BuildingKind* kind = BuildingKinds().Find(type)) {
        return kind->category;
    }
    if (type != EBuildingType::None) {
        Log("Database")
            .Warning("No category set for building " + EnumName(type) + ". Please extend this code!!");
    }
    return EBuildingCategory::None;
}

QList<EBuildingType> Database::GetBuildingsForCategory(EBuildingCategory category,
                                                       bool includeHQinResidential) {
    QList<EBuildingType> types;
    for (int index = 0; index < BUILDING_TYPE_COUNT; ++index) {
        if (const auto type = static_cast<EBuildingType>(index);
            GetBuildingCategoryOfBuilding(type) == category) {
            types.append(type);
        }
    }
    if (category == EBuildingCategory::Residential && includeHQinResidential) {
        types.append(EBuildingType::BaseStation);
    }
    return types;
}

QList<EBuildingType> Database::GetListOfResearchUnlockableBuildings() {
    using enum ::EBuildingType;
    return {AtmosphericProcessor, CommunityPark, SalineFiltrationPlant, GRS, Hospital, TradePort,
            SensorArray};
}

EBuildingType Database::GetBuildingTypeForProduct(EResourceType product) {
    using enum ::EResourceType;
    switch (product) {
        case Food: return EBuildingType::Farm;
        case Ore: return EBuildingType::OreExtractor;
        case Crystals: return EBuildingType::CrystalExtractor;
        case Gas: return EBuildingType::GasHarvester;
        case ConstructionMaterials:
        case ComputerParts:
        case QuantumBatteries:
        // The robotics center makes these two, but scales with its level as a factory does.
        case Robots:
        case FusionEngines: return EBuildingType::Factory;
        case Cash: return EBuildingType::CommercialComplex;
        default: return EBuildingType::None;
    }
}

QList<EResourceType> Database::GetProductsForBuildingType(EBuildingType type) {
    using enum ::EResourceType;
    switch (type) {
        case EBuildingType::Farm: return {Food};
        case EBuildingType::OreExtractor: return {Ore};
        case EBuildingType::CrystalExtractor: return {Crystals};
        case EBuildingType::GasHarvester: return {Gas};
        case EBuildingType::Factory: return {ConstructionMaterials, ComputerParts, QuantumBatteries};
        case EBuildingType::RoboticsCenter: return {FusionEngines, Robots};
        case EBuildingType::CommercialComplex: return {Cash};
        case EBuildingType::Storage:
            return {
                Food,          Ore,   Crystals, Gas, ConstructionMaterials, ComputerParts, QuantumBatteries,
                FusionEngines, Robots};
        default: return {None};
    }
}

EResourceType Database::GetRandomProduct() {
    return static_cast<EResourceType>(
        Random::Range(int(EResourceType::Food), int(EResourceType::FusionEngines) + 1));
}
