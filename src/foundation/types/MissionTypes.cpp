/*
 * Works out which building a mission's rewards unlock and how much virtual currency they bring,
 * for one reward or for both together.
 */
#include "foundation/types/MissionTypes.h"

#include "foundation/types/MissionKinds.h"

EBuildingType RewardData::GetBuildingUnlock() const {
    // Null means that the type has no row, which counts as unlocking nothing.
    const MissionRewardKind* kind = MissionRewardKinds().Find(m_RewardType);
    return kind ? kind->unlock : EBuildingType::None;
}

int RewardData::GetVirtualCurrencyAmount() const {
    return m_RewardType == EMissionRewardType::VirtualCurrency ? m_RewardValue : 0;
}

EBuildingType MissionRewards::GetUnlockedBuilding() const {
    // When both rewards unlock a building, only the first one's is reported.
    const EBuildingType first = m_Reward1.GetBuildingUnlock();
    return first != EBuildingType::None ? first : m_Reward2.GetBuildingUnlock();
}

int MissionRewards::GetVirtualCurrencyAmount() const {
    return m_Reward1.GetVirtualCurrencyAmount() + m_Reward2.GetVirtualCurrencyAmount();
}
