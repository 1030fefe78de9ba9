#pragma once

#include <array>

#include "foundation/types/MissionTypes.h"

/// What must be done before a sector can be left, and the reward for it.
struct SectorRequirements {
    Q_GADGET

public:
    enum class ESectorRequirements { None, CompletedPlanetCount };
    Q_ENUM(ESectorRequirements)

    struct SectorReward {
        EMissionRewardType m_Reward = EMissionRewardType::None;
        int m_Amount = 0;

        bool IsSet() const { return m_Reward != EMissionRewardType::None; }
        /// "10 x Energy Cells", or the name of the building that it unlocks.
        QString GetDescription() const;

        JSON_FIELDS(m_Reward, m_Amount)
    };

    bool AreRequirementsValid() const;
    bool AreRequirementsMet() const;
    /// "3 / 5 Planets".
    QString GetRequirementsDescription() const;
    void AwardSectorRewards() const;
    const std::array<SectorReward, 2>& GetSectorRewards() const { return m_SectorRewards; }

    ESectorRequirements m_TaskType = ESectorRequirements::None;
    int m_TaskValue = 0;
    std::array<SectorReward, 2> m_SectorRewards;

    JSON_FIELDS(m_TaskType, m_TaskValue, m_SectorRewards)
};
