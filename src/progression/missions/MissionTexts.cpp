/*
 * Turns tasks and rewards into localized text for the screen and the screen reader. A task's
 * pattern comes from the table of mission kinds and gets its amount and a product or building name
 * filled in. A reward reads as a building unlock or as an amount of an item, and RewardData passes
 * its request on to MissionGoals, where that choice is made.
 */
#include "foundation/Database.h"
#include "foundation/types/MissionKinds.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "progression/ProgressionSupport.h"
#include "progression/inventory/Inventory.h"
#include "progression/missions/MissionGoalGenerator.h"
#include "progression/missions/MissionGoals.h"

using namespace progression;

namespace {

const Log LOG("Missions");

}  // namespace

QString MissionTaskData::GetTaskDescription() const {
    const MissionGoalKind* kind = MissionGoalKinds().Find(TaskType);
    if (!kind) {
        LOG.Error("No Task Description Implementation for Task Type " + EnumName(TaskType));
        return "<None>";
    }
    // The amount goes in first, then the name replaces the mark PP or BB, so translations must
    // keep these capitals as they are.
    QString text = CountedText(kind->textKey, Amount);
    if (MissionGoalGenerator::NeedsProductData(TaskType)) {
        text.replace("PP", Database::GetProductName(ProductType));
    } else if (MissionGoalGenerator::NeedsBuildingData(TaskType)) {
        text.replace("BB", Database::GetBuildingName(BuildingType));
    }
    return text;
}

QString RewardData::GetRewardDescription(bool doubledAmount) const {
    // Doubling changes the text alone: a stored 5 reads as 10 and stays 5.
    return MissionGoals::GetRewardDescription(m_RewardType,
                                              doubledAmount ? 2 * m_RewardValue : m_RewardValue);
}

QString MissionGoals::GetRewardDescription(EMissionRewardType rewardType, int rewardAmount) {
    // Unlocks are tested first, as their text has no amount. The temporary reward carries just the
    // type for the lookup.
    if (const EBuildingType building = RewardData{rewardType}.GetBuildingUnlock();
        building != EBuildingType::None) {
        return Localization::Get("@MG_Reward_NewBuilding") + " " + Database::GetBuildingName(building);
    }
    const EITemType item = ConvertRewardTypeToInventoryType(rewardType);
    // A type that is neither an unlock nor an item gives an empty text.
    if (item == EITemType::None) {
        return {};
    }
    // "3 x Time Orb" on the screen; spoken, "3 Time Orbs".
    if (!IsScreenReaderOn()) {
        const QString name = item == EITemType::VirtualCurrency ? Localization::Get("@G_VirtualCurrency")
                                                                : Inventory::GetItemName(item);
        return Grouped(rewardAmount) + " x " + name;
    }
    // Speech needs the form that fits the amount, so the amount takes part in choosing the name.
    const QString name = item == EITemType::VirtualCurrency
                             ? Localization::Plural("@G_VirtualCurrency", rewardAmount)
                             : Inventory::GetItemName(item, rewardAmount);
    return Grouped(rewardAmount) + " " + name;
}
