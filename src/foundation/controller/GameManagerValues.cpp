// The values of the game that timeline tutorials can wait for, by name.

#include <QMap>

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/OnlineServices.h"
#include "platform/text/Log.h"
#include "progression/inventory/Inventory.h"
#include "progression/missions/MissionGoals.h"
#include "space/map/SpaceMap.h"
#include "space/objects/SpaceObject.h"
#include "space/ship/ColonyShip.h"
#include "world/GameWorld.h"
#include "world/buildings/BuildingTrouble.h"

namespace {

using Value = std::function<QVariant()>;

/// Reads 0 while no planet is loaded.
Value OfPlanet(std::function<QVariant(const GameWorld&)> read) {
    // The world is looked up at each reading, not kept, so one function serves every planet that
    // is loaded in turn.
    return
        [read = std::move(read)] { return GameWorld::Instance ? read(*GameWorld::Instance) : QVariant(0); };
}

Value FinishedCount(EBuildingType type) {
    return OfPlanet([type](const GameWorld& world) { return world.GetBuildingCount(type, true); });
}

Value InStorage(EResourceType product) {
    return OfPlanet([product](const GameWorld& world) { return world.GetProductCountInStorage(product); });
}

Value AnyMaterialsFactory(bool (*test)(const Building& factory)) {
    return OfPlanet([test](const GameWorld& world) {
        // The bool is turned into an int, so the value is 0 or 1 and agrees with the 0 that
        // OfPlanet gives without a planet.
        return int{std::ranges::any_of(
            world.GetBuildingsOfType(EBuildingType::Factory), [test](const Building* factory) {
                return factory->GetProductType() == EResourceType::ConstructionMaterials && test(*factory);
            })};
    });
}

bool HasOreSupplier(const Building& factory) {
    return std::ranges::count(factory.GetSuppliers(), EResourceType::Ore, &Building::GetProductType) > 0;
}

// A receiver counts only when it is finished and construction materials are its own product type
// too; HasOreSupplier asks only for the supplier's product.
bool HasMaterialsReceiver(const Building& factory) {
    return std::ranges::any_of(factory.GetReceivers(), [](const Building* receiver) {
        return !receiver->IsUnderConstruction() &&
               receiver->GetProductType() == EResourceType::ConstructionMaterials;
    });
}

QVariant AreMissionGoalsReached(const GameWorld& world) {
    // A planet without mission goals reads 0, as if they were not reached.
    return int{world.GetMissionGoals() && world.GetMissionGoals()->AreAllMissionGoalsReached()};
}

// Reads 1 when there is nothing to wait for: the player is logged out, owns no orb or has already
// used one. The save is asked last, and it must exist by then.
QVariant HasNoTimeOrbToTry() {
    return int{!OnlineServices::IsLoggedIn() ||
               Inventory::GetItemCountOfTypeInInventory(EITemType::TimeOrb) < 1 ||
               SaveGame::saveGame->playerData->m_TimeBoostUsed > 0};
}

// The one value that is text. It is empty while there is no ship or the ship is at no location.
QVariant ShipLocation() {
    const ColonyShip* ship = SpaceMap::GetColonyShip();
    return ship && ship->m_CurrLocation ? ship->m_CurrLocation->m_UniqueID : QString("");
}

const QMap<QString, Value>& Values() {
    // Built once, at the first call. The entries are functions, not results, so each reading is
    // fresh. A name here is what a tutorial must use, letter for letter.
    static const QMap<QString, Value> VALUES = {
        {"HouseCount", FinishedCount(EBuildingType::Residential)},
        {"FarmCount", FinishedCount(EBuildingType::Farm)},
        {"FactoryCount", FinishedCount(EBuildingType::Factory)},
        {"StorageCount", FinishedCount(EBuildingType::Storage)},
        {"CommercialComplexCount", FinishedCount(EBuildingType::CommercialComplex)},
        {"OreExtractorCount", FinishedCount(EBuildingType::OreExtractor)},
        {"ColonistCount", OfPlanet(&GameWorld::GetColonistCount)},
        {"OreInStorage", InStorage(EResourceType::Ore)},
        {"CrystalsInStorage", InStorage(EResourceType::Crystals)},
        {"ConstructionMaterialsInStorage", InStorage(EResourceType::ConstructionMaterials)},
        {"MissionGoalsReached", OfPlanet(AreMissionGoalsReached)},
        {"CommercialTaskActive", OfPlanet([](const GameWorld& world) {
             // Index 0 is a task like the others; only a negative index means that none is active.
             return int{world.GetCommercialCenterActiveTaskIndex() >= 0};
         })},
        {"HasFactoryWithConstructionMaterials", AnyMaterialsFactory([](const Building&) { return true; })},
        {"HasFactoryWithConstructionMaterialsWithSupplier", AnyMaterialsFactory(HasOreSupplier)},
        {"HasFactoryWithConstructionMaterialsWithReceiver", AnyMaterialsFactory(HasMaterialsReceiver)},
        {"PlayerLevel", [] { return GameManager::GetPlayerLevelInfo().m_Level; }},
        {"NoTimeOrbsInInventoryOrUsedOneTimeOrb", HasNoTimeOrbToTry},
        {"SpaceShipLocation", ShipLocation},
    };
    return VALUES;
}

/// The product by whose making each value grows.
const QMap<QString, EResourceType>& GrowingProducts() {
    // The names must match those in Values. One that is missing here still has a value, but
    // GetGamePlayValueStall finds no reason for it.
    static const QMap<QString, EResourceType> PRODUCTS = {
        {"ColonistCount", EResourceType::Population},
        {"OreInStorage", EResourceType::Ore},
        {"CrystalsInStorage", EResourceType::Crystals},
        {"ConstructionMaterialsInStorage", EResourceType::ConstructionMaterials},
    };
    return PRODUCTS;
}

// Takes the goals in their order and stops at the first that gives a reason. The text is empty if
// the planet has no goals or none of them is stalled.
QString FirstStalledGoal(const GameWorld& world) {
    const MissionGoals* goals = world.GetMissionGoals();
    for (int index = 0; goals && index < goals->GetMissionGoalCount(); ++index) {
        if (QString stall = goals->GetStallReason(index); !stall.isEmpty()) {
            return stall;
        }
    }
    return {};
}

}  // namespace

// Says why a value that a tutorial waits for does not grow. Mission goals give their own reasons,
// and the values in GrowingProducts are traced through their product. An empty text can mean that
// no planet is loaded or that the name has no product, not only that all goes well.
QString GameManager::GetGamePlayValueStall(const QString& gameplayValueName) {
    const GameWorld* world = GameWorld::Instance;
    if (!world) {
        return {};
    }
    if (gameplayValueName == "MissionGoalsReached") {
        return FirstStalledGoal(*world);
    }
    const auto product = GrowingProducts().find(gameplayValueName);
    return product != GrowingProducts().end() ? BuildingTrouble::WhyStalled(*world, *product) : QString();
}

QVariant GameManager::GetGamePlayValue(const QString& gameplayValueName) {
    if (const auto value = Values().find(gameplayValueName); value != Values().end()) {
        return (*value)();
    }
    // An unknown name gives an invalid QVariant, unlike the 0 of a known planet value without a
    // planet, and the log names it.
    Log("Tutorials").Error("Could not find gameplay value " + gameplayValueName + ". Please implement!");
    return {};
}

QStringList GameManager::GetGamePlayValueNames() {
    // QMap keeps its keys sorted, so the names come in alphabetical order, not in that of the
    // table.
    return Values().keys();
}
