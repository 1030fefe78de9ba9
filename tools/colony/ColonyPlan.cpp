/*
 * Turns a ColonyPlan into a stored planet save. LayOut builds a map of all regions in memory, in
 * layers that replace each other: scenery, explored rings, grown districts, the plan's own regions
 * and last the base. WriteRegions then copies that map into the planet's records, and Write wraps
 * both in a fresh save that it makes active and stores. Regions are addressed by cell in the plan
 * and by a single index in the save, with IndexOf as the bridge.
 */
#include "tools/colony/ColonyPlan.h"

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Maths.h"
#include "world/PlanetSave.h"
#include "world/regions/HexGrid.h"
#include "world/save/LandscapeText.h"

namespace {

using enum EBuildingType;
using Cell = ColonyPlan::Cell;
using Product = EResourceType;
using Region = ColonyPlan::Region;
using Map = std::vector<Region>;

constexpr int MAP_SIZE = 25;
constexpr Cell BASE{12, 12};
// Five by five districts of this size fill the map exactly. The base's district starts at (10,
// 10), so its middle, (10 + 2, 10 + 2), is the base itself.
constexpr int DISTRICT_SIZE = 5;
constexpr Cell DISTRICT_MIDDLE{2, 2};
constexpr Cell GOODS_OUT{1, 2};

/// Five by five regions that feed and staff themselves, and turn ore and crystals into robots.
const QList<Region> DISTRICT{
    {{2, 1}, Storage, 4, 200, Product::Food, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    {{0, 0}, Residential, 1, 50},
    {{3, 0}, Farm, 4, 25, {}, {{2, 1}}},
    {{1, 0}, Residential, 2, 75},
    {{0, 1}, Residential, 3, 100},
    {{3, 1}, Farm, 4, 25, {}, {{2, 1}}},
    {{1, 1}, Residential, 4, 150},
    {{3, 4}, Farm, 3, 25, {}, {{2, 1}}},
    {DISTRICT_MIDDLE, CommercialComplex, 2, 25},
    {{0, 2}, CommercialComplex, 1, 25},
    {{2, 0}, CommunityPark, 2},
    {{4, 0}, None, 1, 0, {}, {}, ETerrainType::Sea},
    {{4, 1}, SalineFiltrationPlant},
    {{1, 4}, Storage, 1, 20, Product::Ore, {{0, 4}, {3, 3}}},
    {{2, 4}, OreExtractor, 2, 25, {}, {{1, 4}}},
    {{4, 3}, Storage, 2, 20, Product::Crystals, {{3, 3}}},
    {{4, 4}, CrystalExtractor, 1, 25, {}, {{4, 3}}},
    {{3, 2}, Storage, 1, 20, Product::Gas},
    {{4, 2}, GasHarvester, 3, 25, {}, {{3, 2}}},
    {{1, 3}, Storage, 3, 10, Product::ConstructionMaterials, {{0, 3}}},
    {{0, 4}, Factory, 3, 25, Product::ConstructionMaterials, {{1, 3}}},
    {{2, 3}, Storage, 2, 10, Product::ComputerParts, {{0, 3}}},
    {{3, 3}, Factory, 1, 25, Product::ComputerParts, {{2, 3}}},
    {GOODS_OUT, Storage, 1, 0, Product::Robots},
    {{0, 3}, RoboticsCenter, 2, 25, Product::Robots, {GOODS_OUT}},
};

// Counts row by row: (12, 12) gives 12 + 12 * 25 = 312. LayOut creates the regions in the same
// order, so this is also their place in the map. Check cells with IsOnMap first, as x = 25 would
// land in the next row.
int IndexOf(Cell cell) {
    return cell[0] + cell[1] * MAP_SIZE;
}

bool IsOnMap(Cell cell) {
    return std::min(cell[0], cell[1]) >= 0 && std::max(cell[0], cell[1]) < MAP_SIZE;
}

Cell Offset(Cell cell, Cell by) {
    return {cell[0] + by[0], cell[1] + by[1]};
}

float DistanceFromBase(Cell cell) {
    return HexGrid::WorldPosition(cell[0], cell[1]).distanceToPoint(HexGrid::WorldPosition(BASE[0], BASE[1]));
}

/// The corners of the districts, the one round the base first.
QList<Cell> DistrictCorners() {
    QList<Cell> corners;
    for (int y = 0; y < MAP_SIZE; y += DISTRICT_SIZE) {
        for (int x = 0; x < MAP_SIZE; x += DISTRICT_SIZE) {
            corners.append({x, y});
        }
    }
    // Sorted by the distance of each district's middle, so a colony grows outwards from the base.
    // The sort is stable, which keeps equally distant districts in row order and the result the
    // same on each run.
    std::ranges::stable_sort(corners, {},
                             [](Cell corner) { return DistanceFromBase(Offset(corner, DISTRICT_MIDDLE)); });
    return corners;
}

// Fills the districts one after the other until `buildings` are placed. Within a district the
// order of DISTRICT decides what a small colony gets: food Warehouse and houses come early,
// factories late. The first district holds 23 buildings, as the base takes one place, and the
// others 24, so 30 fill the first and put 7 in the second.
void Grow(Map& map, int buildings) {
    // They take the places of the commercial complexes in the first districts after the base's own.
    QList<EBuildingType> uniques{TradePort, Hospital, GRS, SensorArray, AtmosphericProcessor};
    const QList<Cell> corners = DistrictCorners();
    for (const Cell corner : corners) {
        // Taken by value, because the cells and links are moved to the district's corner and the
        // template must stay as it is.
        for (Region region : DISTRICT) {
            region.at = Offset(region.at, corner);
            if (buildings <= 0 || region.at == BASE) {
                continue;
            }
            for (Cell& link : region.links) {
                link = Offset(link, corner);
            }
            if (region.building == CommercialComplex && corner != corners.first() && !uniques.isEmpty()) {
                // Replaces the whole region, so a unique building starts at level 1 with no
                // content and no links. The second district gets the TradePort in its middle and
                // the Hospital at its other complex.
                region = {region.at, uniques.takeFirst()};
            }
            const Cell middle = Offset(DISTRICT_MIDDLE, corner);
            // The robot Warehouse supplies a TradePort in the middle. This works because DISTRICT
            // lists the middle before GOODS_OUT, so the map already shows what stands there.
            if (region.at == Offset(GOODS_OUT, corner) && map[IndexOf(middle)].building == TradePort) {
                region.links = {middle};
            }
            // The sea region has no building and uses up none of the number.
            buildings -= region.building != None ? 1 : 0;
            map[IndexOf(region.at)] = region;
        }
    }
}

void AddScenery(Region& region) {
    // Computed from the cell rather than drawn at random, so a plan gives the same landscape each
    // time. For (14, 12) the sum is 98 + 432 + 168 = 698, and 698 % 17 = 1 makes it a mountain.
    // Twelve of the 17 remainders leave the region plain.
    switch ((region.at[0] * 7 + region.at[1] * region.at[1] * 3 + region.at[0] * region.at[1]) % 17) {
        case 0: region.terrain = ETerrainType::Lake; break;
        case 1: region.terrain = ETerrainType::Mountain; break;
        case 2: region.deposit = Product::Ore; break;
        case 3: region.deposit = Product::Crystals; break;
        case 4: region.deposit = Product::Gas; break;
        default: break;
    }
}

Map LayOut(const ColonyPlan& plan) {
    Map map;
    for (int index = 0; index < MAP_SIZE * MAP_SIZE; ++index) {
        Region& region =
            map.emplace_back(Region{.at = {index % MAP_SIZE, index / MAP_SIZE}, .explored = false});
        // The base and its direct neighbours stay plain.
        if (plan.scenery && DistanceFromBase(region.at) > HexGrid::sTileWidth) {
            AddScenery(region);
        }
    }
    for (int ring = 1; ring <= plan.rings; ++ring) {
        for (const QPoint point : HexGrid::Ring({BASE[0], BASE[1]}, ring)) {
            if (const Cell cell{point.x(), point.y()}; IsOnMap(cell)) {
                map[IndexOf(cell)].explored = true;
            }
        }
    }
    Grow(map, plan.grown);
    for (const Region& region : plan.regions) {
        // Replaces the region as a whole: scenery or a grown building there is lost, and fields
        // that the plan leaves out take their defaults, explored included.
        map.at(IndexOf(region.at)) = region;
    }
    // Set last, so that no district or region of the plan can displace the base.
    map[IndexOf(BASE)] = {BASE, BaseStation};
    return map;
}

// An extractor gets the deposit of the first product of its kind, whatever the region says, so
// that a plan needs to name only the building.
Product DepositOf(const Region& region) {
    const bool isExtractor = region.building == OreExtractor || region.building == CrystalExtractor ||
                             region.building == GasHarvester;
    return isExtractor ? Database::GetProductsForBuildingType(region.building).first() : region.deposit;
}

void WriteBuilding(const Map& map, const Region& region) {
    SaveGame::Building_Data data;
    data.UpgradeLevel = region.level;
    // Warehouses keep their stock in hundredths: 2.05 food is saved as 205, while 25 workers stay
    // 25. Content finer than a hundredth is rounded away.
    data.ContentCount =
        RoundToInt(IsRunBy(region.building, EBehaviour::Storage) ? region.content * 100 : region.content);
    data.product = region.product;
    for (const Cell link : region.links) {
        // Links to regions without a building are dropped. This happens when Grow runs out of
        // buildings before it reaches the other end of a link.
        if (map.at(IndexOf(link)).building != None) {
            data.OutgoingTiles.append(IndexOf(link));
        }
    }
    if (IsRunBy(region.building, EBehaviour::TradePort)) {
        // A trade port starts with the same amount of every resource.
        data.InternalStorage = QList<float>(RESOURCE_TYPE_COUNT, region.content);
    }
    PlanetSave::HighFrequency()->SaveBuildingData(data, IndexOf(region.at), region.building);
}

void WriteRegions(const Map& map) {
    SaveGame::PlanetData_LowFrequency& record = *PlanetSave::LowFrequency();
    QString landscape;
    for (const Region& region : map) {
        landscape += QString::number(static_cast<int>(region.terrain));
        PlanetSave::UltraLowFrequency()->AddResourceTile(DepositOf(region), IndexOf(region.at));
        // Terrain and deposit are recorded for the whole map, but an unexplored region gets no
        // tile entry, and a building described on it is not written.
        if (!region.explored) {
            continue;
        }
        PlanetSave::UltraLowFrequency()->m_ArtifactFound |= region.terrain == ETerrainType::Artifact;
        record.AddOrUpdateTileData(IndexOf(region.at), 0, 0, region.building, ELandscapeState::Explored, 0);
        if (region.building != None) {
            WriteBuilding(map, region);
        }
        for (const QPoint point : HexGrid::Ring({region.at[0], region.at[1]}, 1)) {
            if (const Cell cell{point.x(), point.y()}; IsOnMap(cell) && !map[IndexOf(cell)].explored) {
                // Unexplored neighbours of explored regions form the edge of the known land. One
                // that borders several explored regions is added once for each of them.
                record.AddUnexploredAdjoiningTile(IndexOf(cell));
            }
        }
    }
    record.PostLoadProcess();
    PlanetSave::UltraLowFrequency()->m_CompressedLandscape = LandscapeText::Compress(landscape);
}

void UnlockEverything() {
    using enum SaveGame::UnlockData::EUIUnlocks;
    for (int index = 1; index < BUILDING_TYPE_COUNT; ++index) {
        const auto type = static_cast<EBuildingType>(index);
        // The base is not unlocked as a building, but still gets its upgrades below.
        if (!PlanetSave::Unlocks().IsBuildingUnlocked(type) && type != BaseStation) {
            PlanetSave::Unlocks().UnlockBuilding(type, true);
        }
        PlanetSave::Unlocks().UnlockBuildingUpgrade(type, 3);
    }
    for (const auto element : {BackToSpace, IAPButton, BuildingBoosts, ResearchTree, BuildingUpgrades,
                               TimeOrbs, BuildingConnections, FirstTutorialMission}) {
        PlanetSave::Unlocks().UnlockUIElement(element);
    }
}

}  // namespace

// Changes the save in memory only; Write stores it afterwards, and other callers have to do so
// themselves. With `unlocked` set it also writes to the planet's unlocks, so Write makes the
// planet active first.
void ColonyPlan::WritePlayer() const {
    SaveGame& save = *SaveGame::saveGame;
    save.playerData->m_CurrentPlanetID = id;
    save.playerData->m_CompletedPlanets = completedPlanets;
    save.generalData->m_InitialShipJumpedIn = 1;
    if (unlocked) {
        UnlockEverything();
    }
}

void ColonyPlan::Write() const {
    SaveGame& save = *SaveGame::saveGame;
    if (save.HasActivePlanetSave(id)) {
        // An older save under this id goes first, so that nothing of it carries over. The money
        // below depends on that, as it is added to the accounts and not set.
        save.DeleteActivePlanetSave(id);
    }
    save.AddActivePlanetSave(id, true);
    GameManager::SetActivePlanetID(id);
    WritePlayer();

    SaveGame::PlanetData_UltraLowFrequency& planet = *save.planetData_UltraLowFrequency;
    planet.m_Climate = climate;
    planet.m_ArtifactEffect = artifact;
    planet.m_MissionTasks = tasks;
    planet.m_MissionRewards = rewards;
    planet.m_TimeStampPlanetStarted = TimeCheatPrevention::GetTimeStamp();
    // Start and last save share one time stamp, so the new colony has no earlier absence to make
    // up for.
    save.planetData_LowFrequency->m_LastSaveTimeStamp = planet.m_TimeStampPlanetStarted;
    if (grown > 0) {
        constexpr int LONGEST_TASK = 2;
        save.planetData_LowFrequency->m_CommercialCenterTaskIndex = LONGEST_TASK;
        save.planetData_LowFrequency->m_CommercialCenterRemainingDuration =
            Database::GetCommercialTaskInfo(LONGEST_TASK)->DurationInSeconds * 100;
    }
    save.planetData_HighFrequency->AddToAccounts(money);
    WriteRegions(LayOut(*this));
    save.SaveAll();
    // Comes after SaveAll, so that the flush covers all that was just saved.
    KeyValueStore::Flush();
}
