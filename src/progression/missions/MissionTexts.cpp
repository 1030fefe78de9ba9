#include <map>

#include "foundation/Database.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "progression/ProgressionSupport.h"
#include "progression/inventory/Inventory.h"
#include "progression/missions/MissionGoalGenerator.h"
#include "progression/missions/MissionGoals.h"

using namespace progression;

namespace {

const Log LOG("Missions");

const std::map<EMissionGoalTypes, const char*> GOAL_KEYS = {
    {EMissionGoalTypes::Cash, "@MG_Goal_HaveCash"},
    {EMissionGoalTypes::TaxIncome, "@MG_HaveTaxIncome"},
    {EMissionGoalTypes::CashIncomePerMin, "@MG_HaveCashIncome"},
    {EMissionGoalTypes::TradeportQuest, "@MG_CompleteTradeportOffers"},
    {EMissionGoalTypes::Explore, "@MG_Goal_ExploreRegions"},
    {EMissionGoalTypes::BuildingsUpgraded, "@MG_Goal_HaveBuildingsUpgraded"},
    {EMissionGoalTypes::AlientArtifact, "@MG_FindAlienArtifact"},
    {EMissionGoalTypes::ProductInStorage, "@MG_Goal_HaveProductInStorage"},
    {EMissionGoalTypes::ProductSold, "@MG_Goal_SellProduct"},
    {EMissionGoalTypes::SalesIncome, "@MG_EarnBySelling"},
    {EMissionGoalTypes::BuildingsCount, "@MG_Goal_HaveBuildingsOverall"},
    {EMissionGoalTypes::BuildingsOfType, "@MG_Goal_HaveBuildings"},
    {EMissionGoalTypes::Colonists, "@MG_Goal_HaveColonists"},
    {EMissionGoalTypes::FirstTutorialMission, "@MG_Goal_FirstTutorialMission"},
};

}  // namespace

QString MissionTaskData::GetTaskDescription() const {
    const auto key = GOAL_KEYS.find(TaskType);
    if (key == GOAL_KEYS.end()) {
        LOG.Error("No Task Description Implementation for Task Type " + EnumName(TaskType));
        return "<None>";
    }
    QString text = CountedText(key->second, Amount);
    if (MissionGoalGenerator::NeedsProductData(TaskType)) {
        text.replace("PP", Database::GetProductName(ProductType));
    } else if (MissionGoalGenerator::NeedsBuildingData(TaskType)) {
        text.replace("BB", Database::GetBuildingName(BuildingType));
    }
    return text;
}

QString RewardData::GetRewardDescription(bool doubledAmount) const {
    return MissionGoals::GetRewardDescription(m_RewardType,
                                              doubledAmount ? 2 * m_RewardValue : m_RewardValue);
}

QString MissionGoals::GetRewardDescription(EMissionRewardType rewardType, int rewardAmount) {
    if (const EBuildingType building = RewardData{rewardType}.GetBuildingUnlock();
        building != EBuildingType::None) {
        return Localization::Get("@MG_Reward_NewBuilding") + " " + Database::GetBuildingName(building);
    }
    const EITemType item = ConvertRewardTypeToInventoryType(rewardType);
    if (item == EITemType::None) {
        return {};
    }
    // "3 x Time Orb" on the screen; spoken, "3 Time Orbs".
    if (!IsScreenReaderOn()) {
        const QString name = item == EITemType::VirtualCurrency ? Localization::Get("@G_VirtualCurrency")
                                                                : Inventory::GetItemName(item);
        return Grouped(rewardAmount) + " x " + name;
    }
    const QString name = item == EITemType::VirtualCurrency
                             ? Localization::Plural("@G_VirtualCurrency", rewardAmount)
                             : Inventory::GetItemName(item, rewardAmount);
    return Grouped(rewardAmount) + " " + name;
}
