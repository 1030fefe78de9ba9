/*
 * Handles the uncovering of regions: the factors on its price and time, its start, and the extra
 * regions that a find can bring. A paid exploration goes from DiscoverSelectedTile through
 * ExploreTile to the region itself. The lists of explored regions and of those in exploration are
 * kept here and feed back into the price of the next one. Bonus regions skip the price and are
 * uncovered and saved on the spot.
 */
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "planet_ui/popups/PopUpPool.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "platform/text/Localization.h"
#include "progression/skills/SkillSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/boosts/BoostManagement.h"
#include "world/buildings/MainBase.h"
#include "world/buildings/SensorArray.h"

namespace {

using enum SkillSystem::ESkillID;

constexpr quint32 CHEAP_PRICE = 10;

bool IsUntouched(const LandscapeTile& region) {
    return region.GetLandscapeState() == ELandscapeState::Unexplored;
}

bool IsSea(const LandscapeTile& region) {
    return region.GetTerrainType() == ETerrainType::Sea;
}

// Goes past the check in ExploreTile, so callers must pass a region that is still untouched.
void ExploreForFree(LandscapeTile& region) {
    region.Explore(true);
    region.SaveTile();
    GameWorld::SaveLowFrequencyPlanetData_NextUpdate();
}

}  // namespace

// The base price is looked up by the number of regions explored or on their way, so an exploration
// counts from its start, not from its end. A base of 250 with a modifier of 0.8 gives 200.
quint32 GameWorld::GetExplorationPrice() const {
    if (GameManager::FastAndCheapMode) {
        return CHEAP_PRICE;
    }
    const auto base =
        static_cast<float>(Database::GetDefaultExplorationPrice(GetExploredAndInExplorationTileCount()));
    return RoundToInt<quint32>(base * GetExplorationCostModifier());
}

// A sensor array counts only once it is finished; until then its factor is 1.
float GameWorld::GetSharedExplorationModifier() const {
    const Building* sensors = GetFinishedUniqueBuilding(EBehaviour::SensorArray);
    return (sensors ? SensorArray::GetExplorationModifier(sensors->GetUpgradeLevel()) : 1) *
           MainBase::GetTotalExplorationCostAndTimeModifier();
}

// The factors multiply, so 0.9 and 0.8 give 0.72. A boost of another type on the sensor array
// leaves the price alone.
float GameWorld::GetExplorationCostModifier() const {
    const Boost* boost = GetBuildingBoost(EBuildingType::SensorArray);
    const float boostFactor =
        boost && boost->BoostType() == EBoostType::CheaperExploration ? boost->Value() : 1;
    return BoostManagement::GetPercentageModifier(EModifierBoostEffect::ExplorationCost) *
           SkillSystem::GetSkillEffectValue(ExplorationCheaper) * GetSharedExplorationModifier() *
           boostFactor;
}

float GameWorld::GetExplorationTimeModifier() const {
    return BoostManagement::GetPercentageModifier(EModifierBoostEffect::ExplorationSpeed) *
           SkillSystem::GetSkillEffectValue(ExplorationFaster) * GetSharedExplorationModifier();
}

// Explored sea is left out and so does not move the price. The difference cannot fall below zero,
// because AddExploredTile enters sea in both lists.
int GameWorld::GetExploredTileCount() const {
    return static_cast<int>(m_ExploredTiles.size() - m_DiscoveredOceanTiles.size());
}

// Answers -1 when there is no world.
int GameWorld::GetExploredAndInExplorationTileCount() {
    return Instance
               ? Instance->GetExploredTileCount() + static_cast<int>(Instance->m_TilesInExploration.size())
               : -1;
}

void GameWorld::AddExploredTile(LandscapeTile* region) {
    // Taken off before the duplicate check, so that a region is not counted as both explored and
    // in exploration.
    m_TilesInExploration.removeOne(region);
    if (m_ExploredTiles.contains(region)) {
        return;
    }
    m_ExploredTiles.append(region);
    if (IsSea(*region)) {
        m_DiscoveredOceanTiles.append(region);
    }
}

void GameWorld::AddTileInExploration(LandscapeTile* region) {
    if (!m_TilesInExploration.contains(region)) {
        m_TilesInExploration.append(region);
    }
}

void GameWorld::DiscoverSelectedTile() {
    LandscapeTile* region = GetSelectedTile();
    if (!region) {
        return;
    }
    // Read first: once this region is on its way, the price is that of the next.
    const quint32 cost = region->GetExplorationCost();
    // Money goes only after ExploreTile has accepted the region, so one that is already explored
    // costs nothing.
    if (CanAfford(cost) && Instance->ExploreTile(region, false)) {
        SubtractMoney(cost);
    }
}

bool GameWorld::ExploreTile(LandscapeTile* region, bool instant, float time, float spread) {
    if (!region || region->IsExplored()) {
        return false;
    }
    region->Explore(instant, time, spread);
    return true;
}

void GameWorld::OnTileExplored(const LandscapeTile& region) {
    // The skill value is a factor: 1.15 gives a chance of 15, met by the draws 0 to 14, and 1
    // gives no chance at all. Rounding keeps a product of 14.99999 from ending as 14.
    const int chance = RoundToInt((SkillSystem::GetSkillEffectValue(ChanceOfDoubleExplore) - 1) * 100);
    if (Random::Range(0, 100) >= chance) {
        return;
    }
    for (LandscapeTile* neighbour : GetDirectNeighbors(region.xPos, region.yPos)) {
        if (IsUntouched(*neighbour) && !IsSea(*neighbour) && !neighbour->IsOnMapBorder()) {
            ExploreForFree(*neighbour);
            if (m_View && !m_NeedToCatchup) {
                PopUpPool::SpawnExplorationPopUp(neighbour->GetPivotAttachPoint(),
                                                 Localization::Get("@G_BonusRegion"));
            }
            // One bonus region at most: the first neighbour that qualifies.
            return;
        }
    }
}

void GameWorld::OnOceanTileExplored(const LandscapeTile& region) {
    if (SkillSystem::GetSkillLevel(UncoverOceanBlobs) <= 0) {
        return;
    }
    QList<LandscapeTile*> shore = GetDirectNeighbors(region.xPos, region.yPos);
    // Walks through the connected sea. A region may be queued by several neighbours, but once
    // explored it is no longer untouched and is skipped, which is also what ends the loop. Sea
    // already in exploration is passed over, and the walk does not spread from it.
    while (!shore.isEmpty()) {
        if (LandscapeTile* next = shore.takeFirst(); IsSea(*next) && IsUntouched(*next)) {
            ExploreForFree(*next);
            shore += GetDirectNeighbors(next->xPos, next->yPos);
        }
    }
}

void GameWorld::DEBUG_ExploreMap() {
    constexpr int MOST_REGIONS = 15;
    constexpr int MOST_PICKS = 30;
    const QList<int>& adjoining = PlanetSave::LowFrequency()->GetUnexploredAdjoiningTiles();
    // Picks are limited as well as regions, because a draw that hits the map border uncovers
    // nothing.
    for (int picks = 0, explored = 0; picks < MOST_PICKS && explored < MOST_REGIONS && !adjoining.isEmpty();
         ++picks) {
        LandscapeTile* region = GetTile(adjoining.at(Random::Range(0, static_cast<int>(adjoining.size()))));
        if (region && !region->IsOnMapBorder() && ExploreTile(region, true)) {
            ++explored;
        }
    }
    GameManager::SaveGame_Full();
}
