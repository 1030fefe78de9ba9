/*
 * Follows a planet's mission from its goals to the final record. The goal check watches for a
 * change between reached and not reached; turning the mission in stops the world's ticking and
 * announces it. The reward is worked out afresh from the world's current counts whenever it is
 * asked for, so the recorded XP reflects the state at that moment. Recording writes the planet's
 * stats to the space map and adds its output to the player's totals.
 */
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "platform/scene/Maths.h"
#include "progression/missions/MissionGoals.h"
#include "progression/skills/SkillSystem.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/boosts/BoostManagement.h"
#include "world/buildings/MainBase.h"

namespace {

constexpr int REGIONS_AT_LANDING = 7;
constexpr int XP_PER_REGION = 2;
constexpr int XP_PER_BUILDING = 4;
constexpr float XP_PER_COLONIST = 0.25f;
/// Less than this is not worth a tutorial's remark.
constexpr float NOTICEABLE_STOCK = 0.1f;

}  // namespace

// Needs m_MissionGoals to be set. The storage step runs for existing goals as well as new ones.
void GameWorld::MissionGoalsSanityCheck() {
    if (m_MissionGoals->GetMissionGoalCount() == 0) {
        WORLD_LOG.Warning("[MISSION] No mission goals found. Generating new ones");
        m_MissionGoals->CreateRandomGoals();
    }
    m_MissionGoals->EnsureNonZeroProductStorage();
}

void GameWorld::WatchMission() {
    if (!m_MissionGoals) {
        WORLD_LOG.Error("Mission goal are NULL during UpdateTick(). This is SERIOUS, please fix.");
        return;
    }
    const bool isReached = m_MissionGoals->AreAllMissionGoalsReached();
    // Stores the new state and compares the old one, so the rest runs only on a change. If goals
    // are lost again, the light is updated but no event is sent; reaching them again sends the
    // events again.
    if (std::exchange(m_MissionalGoalsReached, isReached) == isReached) {
        return;
    }
    if (isReached) {
        TutorialSystem::OnMissionComplete(GameManager::ActivePlanetID());
        Pellarin::SendGamePlayEvent("Mission Goals Reached", GameManager::ActivePlanetID());
    }
    m_MainBase->ShowMissionCompletionLight(isReached);
}

void GameWorld::ReportProductsInStorage() const {
    for (const EResourceType product : Database::GetProductsForBuildingType(EBuildingType::Storage)) {
        if (GetStock(product) > NOTICEABLE_STOCK) {
            TutorialSystem::OnProductInStorage(product);
        }
    }
}

void GameWorld::CompleteMission() {
    if (Instance) {
        Instance->m_Ticking = false;
        TutorialSystem::OnPlanet_MissionTurnedIn();
        Pellarin::SendGamePlayEvent("Mission Turned In", GameManager::ActivePlanetID());
    }
}

void GameWorld::SXPRewards::UpdateTotalXP() {
    const quint32 earned = baseXP + colonistsXP + explorationXP + buildingXP;
    const float multiplier = BoostManagement::GetPercentageModifier(EModifierBoostEffect::XPBonus) *
                             SkillSystem::GetSkillEffectValue(SkillSystem::ESkillID::XPBonus);
    totalXP = RoundToInt<quint32>(static_cast<float>(earned) * multiplier);
    // Taking the smaller value keeps the unsigned subtraction from wrapping when the multiplier is
    // below 1. With 100 earned and a multiplier of 1.2, the total is 120 and the bonus 20; with
    // 0.9 the total is 90 and the bonus 0.
    bonusXP = totalXP - std::min(earned, totalXP);
}

GameWorld::SXPRewards GameWorld::GetXPRewardValues() const {
    SXPRewards rewards;
    rewards.baseXP = Database::GetSectorBaseXP();
    // Regions up to the starting 7 earn nothing: 10 explored give 2 * 3 = 6, and 5 give 0 rather
    // than a negative reward.
    rewards.explorationXP = XP_PER_REGION * std::max(0, GetExploredTileCount() - REGIONS_AT_LANDING);
    // One building is left out of the count, so 11 buildings give 4 * 10 = 40.
    rewards.buildingXP = XP_PER_BUILDING * (GetTotalBuildingCount() - 1);
    rewards.colonistsXP = RoundToInt<quint32>(static_cast<float>(m_CurrentColonistCount) * XP_PER_COLONIST);
    rewards.UpdateTotalXP();
    return rewards;
}

// Each call adds the planet's production to the player's totals again, so call it once per
// finished planet.
void GameWorld::RecordCompletedPlanet() {
    SCompletedPlanetStats stats;
    stats.buildingCount = GetTotalBuildingCount();
    stats.regionCount = GetExploredTileCount();
    stats.colonistCount = m_CurrentColonistCount;
    stats.xpGained = GetXPRewardValues().totalXP;
    // Without a planet record the start time is unknown, and the duration keeps its default.
    if (const auto* planet = PlanetSave::UltraLowFrequency()) {
        stats.durationInSec = FloorToInt<quint64>(
            TimeCheatPrevention::GetSecondsSinceTimeStamp(planet->m_TimeStampPlanetStarted, -1));
    }
    PlanetSave::Space().SetCompletedPlanetStats(GameManager::ActivePlanetID(), stats);
    PlanetSave::Space().Save();
    GameManager::CreateCloudBackupSoon();

    const int ore = CalculateGalacticProduction(EBuildingType::OreExtractor);
    const int gas = CalculateGalacticProduction(EBuildingType::GasHarvester);
    const int crystals = CalculateGalacticProduction(EBuildingType::CrystalExtractor);
    // A planet that yields none of the three does not count as producing; one that yields several
    // still counts once.
    if (ore + gas + crystals > 0) {
        SaveGame::PlayerData& player = PlanetSave::Player();
        player.m_OreProduction += ore;
        player.m_GasProduction += gas;
        player.m_CrystalProduction += crystals;
        ++player.m_ProducingPlanets;
    }
}
