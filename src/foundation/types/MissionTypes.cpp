#include "foundation/types/MissionTypes.h"

#include <QMap>

EBuildingType RewardData::GetBuildingUnlock() const {
    using enum EMissionRewardType;
    static const QMap<EMissionRewardType, EBuildingType> UNLOCKS = {
        {UnlockCommercial, EBuildingType::CommercialComplex},
        {UnlockStorage, EBuildingType::Storage},
        {UnlockOreExtractor, EBuildingType::OreExtractor},
        {UnlockFactory, EBuildingType::Factory},
        {UnlockCrystalExtractor, EBuildingType::CrystalExtractor},
        {UnlockGasHarvester, EBuildingType::GasHarvester},
        {UnlockRoboticsCenter, EBuildingType::RoboticsCenter},
    };
    return UNLOCKS.value(m_RewardType, EBuildingType::None);
}

int RewardData::GetVirtualCurrencyAmount() const {
    return m_RewardType == EMissionRewardType::VirtualCurrency ? m_RewardValue : 0;
}

EBuildingType MissionRewards::GetUnlockedBuilding() const {
    const EBuildingType first = m_Reward1.GetBuildingUnlock();
    return first != EBuildingType::None ? first : m_Reward2.GetBuildingUnlock();
}

int MissionRewards::GetVirtualCurrencyAmount() const {
    return m_Reward1.GetVirtualCurrencyAmount() + m_Reward2.GetVirtualCurrencyAmount();
}
