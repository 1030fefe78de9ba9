#include "progression/research/ResearchTaskData.h"

#include <map>

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "progression/ProgressionSupport.h"
#include "progression/skills/ModifierEffectManager.h"
#include "world/GameWorld.h"
#include "world/boosts/BoostManagement.h"

using namespace progression;

namespace {

using Reward = ResearchTaskData::SResearchReward;
using RewardType = ResearchTaskData::EResearchRewardType;
using Effect = BoostManagement::EModifierBoostEffect;

const Log LOG("Research");
const QString MISSING_TEXT = "<Localization key not found>";
constexpr int DEBUG_DURATION = 5;

const std::map<RewardType, const char*> NAME_KEYS = {
    {RewardType::BuildingCapacity, "@R_Task_RewardTypeHigherCapacity"},
    {RewardType::UnlockBuilding, "@R_Task_RewardTypeUnlockBuilding"},
    {RewardType::UnlockBuildingAdjacencyBonus, "@R_Task_RewardTypeUnlockAdjacencyBonus"},
    {RewardType::ConstructionSpeedBuilding, "@R_Task_RewardTypeFasterConstructionSpeed"},
    {RewardType::ConstructionSpeedCategory, "@R_Task_RewardTypeFasterConstructionSpeed"},
    {RewardType::ConstructionCost, "@R_Task_RewardTypeLowerConstructionCost"},
    {RewardType::ConstructionCostCategory, "@R_Task_RewardTypeLowerConstructionCost"},
    {RewardType::ColonistGrowthRate, "@R_Task_RewardTypeColonistGrowthRate"},
    {RewardType::ColonistFoodConsumption, "@R_Task_RewardTypeColonistFoodConsumption"},
    {RewardType::CommercialCashOutput, "@R_Task_RewardTypeCommericalCashOutput"},
    {RewardType::BuildingProductOutput, "@R_Task_RewardTypeBuildingProductOutput"},
    {RewardType::BuildingPollution, "@R_Task_RewardTypeLowerBuildingPollution"},
    {RewardType::LessWorkers, "@R_Task_RewardTypeLessWorkers"},
    {RewardType::ExplorationSpeed, "@R_Task_RewardTypeExplorationSpeed"},
    {RewardType::ExplorationCost, "@R_Task_RewardTypeExplorationCost"},
    {RewardType::XPBonus, "@R_Task_RewardXPBonus"},
    {RewardType::HigherOfflineProduction, "@R_Task_RewardTypeOfflineProduction"},
    {RewardType::UnlockShip, "@R_Task_RewardTypeUnlockShipBlueprint"},
    {RewardType::TradePortTimerReduction, "@R_Task_RewardTypeTradePortTimerReduction"},
};

/// Their texts say "less", so they show the value without its minus sign.
const QList<RewardType> REDUCTIONS = {
    RewardType::ColonistFoodConsumption,   RewardType::ConstructionSpeedBuilding,
    RewardType::ConstructionSpeedCategory, RewardType::ConstructionCost,
    RewardType::ConstructionCostCategory,  RewardType::ExplorationSpeed,
    RewardType::ExplorationCost,
};

struct RegistryEntry {
    Effect effect;
    int index;
};

/// Where a reward goes in the modifier registry; none for the rewards that unlock something.
std::optional<RegistryEntry> RegistryEntryOf(const Reward& reward) {
    const int building = static_cast<int>(reward.m_Building);
    const int category = static_cast<int>(reward.m_BuildingCategory);
    constexpr int HOUSING = static_cast<int>(EBuildingType::Residential);
    constexpr int COMMERCE = static_cast<int>(EBuildingType::CommercialComplex);
    constexpr int TRADE_PORT = static_cast<int>(EBuildingType::TradePort);
    const std::map<RewardType, RegistryEntry> entries = {
        {RewardType::BuildingCapacity, {Effect::BuildingCapacity, building}},
        {RewardType::UnlockBuildingAdjacencyBonus, {Effect::BuildingAdjacencyBonus, building}},
        {RewardType::ConstructionSpeedBuilding, {Effect::ConstructionSpeedBuilding, building}},
        {RewardType::ConstructionSpeedCategory, {Effect::ConstructionSpeedCategory, category}},
        {RewardType::ConstructionCost, {Effect::ConstructionCostBuilding, building}},
        {RewardType::ConstructionCostCategory, {Effect::ConstructionCostCategory, category}},
        {RewardType::ColonistGrowthRate, {Effect::ColonistGrowthRate, HOUSING}},
        {RewardType::ColonistFoodConsumption, {Effect::ColonistConsumption, HOUSING}},
        {RewardType::CommercialCashOutput, {Effect::BuildingProductionEfficiency, COMMERCE}},
        {RewardType::BuildingProductOutput, {Effect::BuildingProductionEfficiency, building}},
        {RewardType::BuildingPollution, {Effect::BuildingPollution, category}},
        {RewardType::LessWorkers, {Effect::BuildingWorkerCapacity, building}},
        {RewardType::ExplorationSpeed, {Effect::ExplorationSpeed, 0}},
        {RewardType::ExplorationCost, {Effect::ExplorationCost, 0}},
        {RewardType::XPBonus, {Effect::XPBonus, 0}},
        {RewardType::HigherOfflineProduction, {Effect::OfflineProduction, 0}},
        {RewardType::TradePortTimerReduction, {Effect::TradePortTimer, TRADE_PORT}},
    };
    const auto entry = entries.find(reward.m_RewardType);
    return entry == entries.end() ? std::nullopt : std::optional(entry->second);
}

void ApplyModifier(const Reward& reward, const RegistryEntry& entry) {
    const bool isNewAdjacency = entry.effect == Effect::BuildingAdjacencyBonus &&
                                !BoostManagement::IsEffectUnlocked(entry.effect, entry.index);
    BoostManagement::AddModifier(entry.effect, reward.m_Value, entry.index);

    GameWorld* world = GameWorld::Instance;
    if (!world) {
        return;
    }
    if (isNewAdjacency) {
        world->UpdateAdjacencyEffectsForAllTiles();
    } else if (entry.effect == Effect::BuildingCapacity && reward.m_Building == EBuildingType::Storage) {
        world->ReCalculateAllStorage();
    } else if (entry.effect == Effect::BuildingCapacity && reward.m_Building == EBuildingType::Residential) {
        world->ReCalculateColonistCapacity();
    }
}

void ApplyUnlock(const Reward& reward) {
    SaveGame::UnlockData& unlocks = *SaveGame::saveGame->unlockData;
    switch (reward.m_RewardType) {
        case RewardType::UnlockBuilding: unlocks.UnlockBuilding(reward.m_Building, true); break;
        case RewardType::UnlockBuildingUpgradeLevel2:
            unlocks.UnlockBuildingUpgrade(reward.m_Building, 1);
            break;
        case RewardType::UnlockBuildingUpgradeLevel3:
            unlocks.UnlockBuildingUpgrade(reward.m_Building, 2);
            break;
        case RewardType::UnlockShip: {
            // This runs again at every start, by when the player may have bought the ship.
            const auto ship = static_cast<EShipTypes>(RoundToInt(reward.m_Value));
            unlocks.SetShipTypeStatus(ship,
                                      std::max(unlocks.GetShipTypeStatus(ship), EShipTypeStatus::Discovered));
            break;
        }
        default: return;
    }
    unlocks.Save();
}

/// Asks for the replacement only where the text has the placeholder: not every reward has every value.
template <class Replacement>
void Fill(QString& text, const char* placeholder, Replacement replacement) {
    if (text.contains(placeholder)) {
        text.replace(placeholder, replacement());
    }
}

}  // namespace

int ResearchTaskData::GetTaskDurationInSec() const {
    return GameManager::ResearchDebugMode ? DEBUG_DURATION : RoundToInt(m_DurationInHours * 60 * 60);
}

QString ResearchTaskData::GetTaskDisplayName() const {
    const auto key = NAME_KEYS.find(m_Reward.m_RewardType);
    if (key == NAME_KEYS.end()) {
        return "Task Name not set up";
    }
    const QString name = Localization::Get(key->second);
    return name.isEmpty() || m_TaskNamePostfix.isEmpty() ? name : name + " " + m_TaskNamePostfix;
}

QString ResearchTaskData::GetRewardDescription() const {
    const RewardType type = m_Reward.m_RewardType;
    if (type == RewardType::None) {
        return "<no reward set>";
    }
    const QString key = "@R_Reward_" + EnumName(type);
    if (!Localization::Has(key)) {
        return MISSING_TEXT;
    }
    QString text = Localization::Plural(key, RoundToInt(m_Reward.m_Value));
    if (text == "MISSING") {
        return text;
    }
    Fill(text, "XX",
         [&] { return Grouped(REDUCTIONS.contains(type) ? -m_Reward.m_Value : m_Reward.m_Value); });
    Fill(text, "BB", [&] { return Database::GetBuildingName(m_Reward.m_Building); });
    Fill(text, "CC", [&] { return Database::GetBuildingCategoryName(m_Reward.m_BuildingCategory); });
    Fill(text, "SS", [&] {
        if (type != RewardType::UnlockShip) {
            LOG.Error("The text '" + text + "' of " + key + " names a ship, but the reward is " +
                      EnumName(type));
        }
        return Localization::Get("@S_ShipName_" + m_Reward.m_StringValue);
    });
    if (const ModifierEffectManager* effects = ModifierEffectManager::instance) {
        const QString effectID = EnumName(m_Reward.m_Building) + "Adjacency";
        Fill(text, "AA",
             [&] { return effects->GetModifierEffectByID(effectID).GetModifierEffectDescription(); });
    }
    return text;
}

QString ResearchTaskData::GetTaskDescription() const {
    const EResearchTaskType type = m_Task.m_TaskType;
    const bool isAny =
        (type == EResearchTaskType::ProductAmountInStorage && m_Task.m_ProductValue == EResourceType::None) ||
        (type == EResearchTaskType::CompletePlanets && m_Task.m_PlanetClimate == EPlanetClimate::None);
    const QString key = "@R_Task_" + EnumName(type) + (isAny ? "Any" : "");
    if (!Localization::Has(key)) {
        return MISSING_TEXT;
    }
    QString text = CountedText(key, m_Task.m_IntValue);
    Fill(text, "PP", [&] { return Database::GetProductName(m_Task.m_ProductValue); });
    Fill(text, "BB", [&] { return Database::GetBuildingName(m_Task.m_BuildingValue); });
    Fill(text, "CC", [&] { return Database::GetBuildingCategoryName(m_Task.m_BuildingCategory); });
    Fill(text, "CT", [&] { return EnumName(m_Task.m_PlanetClimate); });
    return text;
}

QString ResearchTaskData::GetTaskFileName() const {
    return m_TaskName_LocaKey.contains("@R") ? Localization::Get(m_TaskName_LocaKey) : GetTaskDisplayName();
}

bool ResearchTaskData::IsCumulative() const {
    using enum EResearchTaskType;
    return QList{ConstructionCumulative,
                 SpendCashOnBuildingCumulative,
                 BoostBuildingsCumulative,
                 ExploreRegionsCumulative,
                 EarnXP,
                 CompletePlanets,
                 CompleteSectors,
                 FullyCompleteSectors,
                 MineAsteroids,
                 UpgradeBuildingToLevel2Cumulative,
                 UpgradeBuildingToLevel3Cumulative}
        .contains(m_Task.m_TaskType);
}

void ResearchTaskData::ApplyRewards() const {
    if (const std::optional<RegistryEntry> entry = RegistryEntryOf(m_Reward)) {
        ApplyModifier(m_Reward, *entry);
    } else {
        ApplyUnlock(m_Reward);
    }
}
