#pragma once

#include <QObject>
#include <array>

#include "platform/text/Json.h"

/// The kinds of buildings and products. Their numbers are stored in saves and their names form text keys.
namespace building_types {
Q_NAMESPACE

enum class EBuildingType {
    None,
    Residential,
    CrystalExtractor,
    Factory,
    Storage,
    CommercialComplex,
    Farm,
    OreExtractor,
    BaseStation,
    GasHarvester,
    SensorArray,
    GRS,
    CommunityPark,
    Hospital,
    RoboticsCenter,
    SalineFiltrationPlant,
    TradePort,
    AtmosphericProcessor,
    MAX
};
Q_ENUM_NS(EBuildingType)

enum class EResourceType {
    None,
    Food,
    Ore,
    Crystals,
    Gas,
    ConstructionMaterials,
    ComputerParts,
    QuantumBatteries,
    Robots,
    FusionEngines,
    Cash,
    Population,
    MAX
};
Q_ENUM_NS(EResourceType)

enum class EBuildingCategory { None, Residential, Commercial, Industrial, MAX };
Q_ENUM_NS(EBuildingCategory)

enum class BuildingErrorStatus {
    NoError = -3,
    BuildingDisabled,
    NotConnectedOutgoing,
    NoProductSelected,
    NoValidReceivers,
    NoValidSuppliers,
    NoCommercialTaskAssigned,
    MissingFood,
    OtherProblem,
    ProductionBlockedIngredientsMissing
};
Q_ENUM_NS(BuildingErrorStatus)

}  // namespace building_types

using building_types::BuildingErrorStatus;
using building_types::EBuildingCategory;
using building_types::EBuildingType;
using building_types::EResourceType;

inline constexpr int BUILDING_TYPE_COUNT = static_cast<int>(EBuildingType::MAX);
inline constexpr int RESOURCE_TYPE_COUNT = static_cast<int>(EResourceType::MAX);

/// How much of one ingredient a building holds.
struct SIngredientStorage {
    float Amount = 0;
    EResourceType Product = EResourceType::None;

    JSON_FIELDS(Amount, Product)
};

/// What a trade port asks for. A quest that is not valid counts as no quest.
struct TradePortQuest {
    EResourceType product = EResourceType::None;
    int amount = 0;

    bool IsQuestValid() const { return amount > 0 && product != EResourceType::None; }

    JSON_FIELDS(product, amount)
};

/// What making one product yields and consumes in a production tick.
struct STickProductionData {
    float perTickOutput = 0;
    /// Indexed by `EResourceType`.
    std::array<float, RESOURCE_TYPE_COUNT> perTickIngredients{};
    /// Ticks for one unit at level 1.
    float defaultProductionDuration = 0;
};
