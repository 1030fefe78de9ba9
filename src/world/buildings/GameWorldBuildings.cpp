/*
 * Answers questions about the planet's buildings from m_Buildings, which holds one list for each
 * building type, indexed by the type's value. Counts by type go through Sum, and counts by
 * category add those up. Linking rests on the ring search for receivers, which WhyCannotLink uses
 * as its test of reach. The main base is held apart in m_MainBase, so counts by type miss it. The
 * world owns its buildings and deletes them here, singly or all at once.
 */
#include "foundation/Database.h"
#include "progression/skills/SkillSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/LinkRefusal.h"
#include "world/buildings/MainBase.h"

namespace {

constexpr int BASE_CONNECTION_RANGE = 4;

// A predicate serves as the value too: true adds 1 and false adds 0, so one helper both counts
// matches and sums workers or levels.
template <class Value>
int Sum(const QList<Building*>& buildings, Value value) {
    int sum = 0;
    for (const Building* building : buildings) {
        sum += value(*building);
    }
    return sum;
}

int CountOfCategory(const GameWorld& world, EBuildingCategory category, bool ignoreUnderConstruction) {
    int count = 0;
    for (const EBuildingType type : Database::GetBuildingsForCategory(category, false)) {
        count += world.GetBuildingCount(type, ignoreUnderConstruction);
    }
    return count;
}

}  // namespace

MainBase* GameWorld::GetMainBase() {
    return Instance ? Instance->m_MainBase : nullptr;
}

const QList<Building*>& GameWorld::GetBuildingsOfType(EBuildingType type) const {
    // The list of None is always empty.
    const auto index = static_cast<size_t>(type);
    // A type outside the table falls back to index 0, so the caller still gets a valid reference
    // instead of a read past the end.
    return m_Buildings[index < m_Buildings.size() ? index : 0];
}

QList<Building*> GameWorld::GetBuildingsRunBy(EBehaviour behaviour) const {
    QList<Building*> buildings;
    ForEachBuildingRunBy(behaviour, [&buildings](Building& building) { buildings.append(&building); });
    return buildings;
}

QList<Building*> GameWorld::GetConstructedBuildingsOfType(EBuildingType type) const {
    // This is a copy, so dropping the unfinished buildings leaves the world's own list as it is.
    QList<Building*> buildings = GetBuildingsOfType(type);
    buildings.removeIf([](const Building* building) { return building->IsUnderConstruction(); });
    return buildings;
}

Building* GameWorld::GetBuildingOfType(EBuildingType type) {
    const QList<Building*> buildings =
        Instance ? Instance->GetConstructedBuildingsOfType(type) : QList<Building*>();
    // New buildings are appended, so the last entry is the one created most recently.
    return buildings.isEmpty() ? nullptr : buildings.last();
}

const Building* GameWorld::GetFinishedUniqueBuilding(EBehaviour behaviour) const {
    for (const EBuildingType type : KindsRunBy(behaviour)) {
        const QList<Building*>& buildings = GetBuildingsOfType(type);
        // Only the last entry is looked at, which is enough while a type has one building at most.
        // If it is unfinished, the next type gets its turn.
        if (!buildings.isEmpty() && !buildings.last()->IsUnderConstruction()) {
            return buildings.last();
        }
    }
    return nullptr;
}

int GameWorld::GetBuildingCount(EBuildingType type, bool ignoreUnderConstruction) const {
    return Sum(GetBuildingsOfType(type), [&](const Building& building) {
        return !ignoreUnderConstruction || !building.IsUnderConstruction();
    });
}

int GameWorld::GetTotalBuildingCount() const {
    // Starts at 1 for the main base. Unfinished buildings count as well: 2 farms and 3 mines give
    // 6.
    qsizetype count = 1;
    for (const QList<Building*>& kind : m_Buildings) {
        count += kind.size();
    }
    return static_cast<int>(count);
}

int GameWorld::GetTotalBuildingsUpgradedCount() const {
    const auto* record = PlanetSave::LowFrequency();
    return record ? static_cast<int>(record->m_BuildingsUpgraded) : 0;
}

int GameWorld::GetUpgradedBuildingCount(EBuildingType type, int targetLevel) const {
    return Sum(GetBuildingsOfType(type), [&](const Building& building) {
        return !building.IsUnderConstruction() && building.GetUpgradeLevel() >= targetLevel;
    });
}

// Unlike GetUpgradedBuildingCount, this includes buildings that are under construction.
int GameWorld::GetBuildingCountByLevel(EBuildingType type, int level) const {
    return Sum(GetBuildingsOfType(type),
               [&](const Building& building) { return building.GetUpgradeLevel() >= level; });
}

int GameWorld::GetBuildingCountOfCategory(EBuildingCategory category) const {
    return CountOfCategory(*this, category, false);
}

int GameWorld::GetConstructedBuildingCountOfCategory(EBuildingCategory category) const {
    return CountOfCategory(*this, category, true);
}

int GameWorld::GetNumWorkersInAllBuildingsOfType(EBuildingType type) const {
    return Sum(GetBuildingsOfType(type), std::mem_fn(&Building::GetCurrentWorkerCount));
}

// Adds up the upgrade levels, so buildings at levels 1, 2 and 2 give 5.
int GameWorld::CalculateGalacticProduction(EBuildingType type) const {
    return Sum(GetBuildingsOfType(type), std::mem_fn(&Building::GetUpgradeLevel));
}

int GameWorld::GetBuildingConnectionRange() {
    return BASE_CONNECTION_RANGE + SkillSystem::GetSkillLevel(SkillSystem::ESkillID::ConnectionRange);
}

QList<Building*> GameWorld::GetListOfPotentialReceiversForBuilding(const Building* building) const {
    QList<Building*> receivers;
    // The cap keeps a high skill level from searching rings far beyond the map. A null building
    // gets range 0, so the loop that dereferences it never runs.
    const int range = building ? std::min(GetBuildingConnectionRange(), m_MapSizeX + m_MapSizeY) : 0;
    // Rings go outwards, so the nearest receivers come first in the list.
    for (int ring = 1; ring <= range; ++ring) {
        const LandscapeTile& origin = *building->m_LandscapeTile;
        for (const LandscapeTile* region : GetRingAroundTile(origin.xPos, origin.yPos, ring, true)) {
            if (building->CanSupply(region->GetBuildingType())) {
                receivers.append(region->GetBuilding());
            }
        }
    }
    return receivers;
}

// The first reason that applies is returned, so the order of the tests decides which one is told.
ELinkRefusal WhyCannotLink(const Building& supplier, const Building& receiver) {
    if (&supplier == &receiver) {
        return ELinkRefusal::Itself;
    }
    if (!supplier.CanSupply(receiver.GetBuildingType())) {
        return ELinkRefusal::TakesNothing;
    }
    if (!GameWorld::Instance->GetListOfPotentialReceiversForBuilding(&supplier).contains(&receiver)) {
        return ELinkRefusal::OutOfReach;
    }
    // An existing link must pass before the ports are counted. Otherwise a supplier whose last
    // port already serves this receiver would be refused as full.
    if (receiver.HasSupplier(&supplier)) {
        return ELinkRefusal::None;
    }
    if (!supplier.HasFreePorts()) {
        return ELinkRefusal::SupplierFull;
    }
    return receiver.GetSupplierCount() < receiver.SupportedIncomingConnections() ? ELinkRefusal::None
                                                                                 : ELinkRefusal::ReceiverFull;
}

void GameWorld::RecalculateAllProduction() {
    ForEachBuilding([](Building& building) { building.ReCalculateTickProductionData(); });
}

void GameWorld::ResetBuildingList() {
    for (QList<Building*>& kind : m_Buildings) {
        // The list is emptied before its buildings are deleted, so anything their destructors run
        // finds no dying building in it.
        qDeleteAll(std::exchange(kind, {}));
    }
    delete std::exchange(m_MainBase, nullptr);
}

// The type is read and the entry removed while the building still exists. Afterwards, every
// pointer to it is invalid.
void GameWorld::RemoveBuilding(Building* building) {
    m_Buildings[static_cast<size_t>(building->GetBuildingType())].removeOne(building);
    delete building;
}
