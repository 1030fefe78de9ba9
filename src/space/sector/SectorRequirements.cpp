/*
 * Checks, describes and pays out what a sector asks of the player. Progress is not stored here: it
 * is read from the map record at each call, so the answers hold for the sector the player is in
 * now, whichever requirements are asked.
 */
#include "space/sector/SectorRequirements.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/Database.h"
#include "progression/inventory/Inventory.h"
#include "progression/missions/MissionGoals.h"
#include "space/SpaceSupport.h"

using namespace space;

QString SectorRequirements::SectorReward::GetDescription() const {
    if (!IsSet()) {
        return {};
    }
    // A building is unlocked once and has no amount, so it is named by itself before the
    // conversion to an inventory item.
    if (m_Reward == EMissionRewardType::UnlockCrystalExtractor) {
        return Database::GetBuildingName(EBuildingType::CrystalExtractor);
    }
    // "3 x Time Orb" on the screen; spoken, "3 Time Orbs".
    const EITemType item = MissionGoals::ConvertRewardTypeToInventoryType(m_Reward);
    return Ormlyn_AccessibilityManager::IsEnabled()
               ? QString::number(m_Amount) + " " + Inventory::GetItemName(item, m_Amount)
               : QString::number(m_Amount) + " x " + Inventory::GetItemName(item);
}

// Needs a task type, a value above zero and at least one reward that is set. BuildSector replaces
// requirements that fail this with generated ones.
bool SectorRequirements::AreRequirementsValid() const {
    return m_TaskType != ESectorRequirements::None && m_TaskValue > 0 &&
           std::ranges::any_of(m_SectorRewards, &SectorReward::IsSet);
}

bool SectorRequirements::AreRequirementsMet() const {
    if (m_TaskType != ESectorRequirements::CompletedPlanetCount) {
        LOG.Error("Requirements for sector cannot be checked. Please implement task type of: " +
                  EnumName(m_TaskType));
        return false;
    }
    return MapRecord().GetCompletedPlanetCountInCurrentSector() >= m_TaskValue;
}

QString SectorRequirements::GetRequirementsDescription() const {
    if (m_TaskType != ESectorRequirements::CompletedPlanetCount) {
        LOG.Info("Requirements not set for  " + EnumName(m_TaskType));
        return QString::number(m_TaskValue);
    }
    // Capped at the goal, so 7 completed planets out of 5 needed read "5 / 5".
    const int completed = std::min(MapRecord().GetCompletedPlanetCountInCurrentSector(), m_TaskValue);
    return QString("%1 / %2 %3").arg(completed).arg(m_TaskValue).arg(Text("@S_Planets"));
}

// Every call pays again, so LoadNewSector makes it once for each advance, in one transaction with
// the saved progress.
void SectorRequirements::AwardSectorRewards() const {
    for (const SectorReward& reward : m_SectorRewards) {
        MissionGoals::AwardRewardDirect(reward.m_Reward, reward.m_Amount, "SectorCompletion");
    }
}
