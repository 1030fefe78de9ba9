#pragma once

#include <QString>

#include "foundation/types/MissionTypes.h"

/// An authored pattern of a mission: what its two tasks ask for, and which players may get it. The amounts
/// follow from the sector in which the mission is generated.
struct MissionGoalTemplate {
    using EMissionGoalTypes = ::EMissionGoalTypes;

    struct SMissionTaskTemplate {
        EMissionGoalTypes m_TaskType = EMissionGoalTypes::NoneSelected;
        EBuildingType m_BuildingType = EBuildingType::None;
        /// Bit i - 1 allows product i, from Food to FusionEngines.
        int m_ProductsFlags = -1;

        JSON_FIELDS(m_TaskType, m_BuildingType, m_ProductsFlags)
    };

    bool AreMissionTemplateRequirementMet() const;
    /// Both draw from the shared random source.
    MissionTasks GenerateMissionForSectorIndex(int sectorIndex) const;
    MissionTasks GenerateMissionWithDifficulty(int difficulty) const;

    QString name;
    SMissionTaskTemplate m_Task1;
    SMissionTaskTemplate m_Task2;
    bool m_MinPlayerLevel_Use = false;
    int m_MinPlayerLevel = 0;
    bool m_MaxPlayerLevel_Use = false;
    int m_MaxPlayerLevel = 0;
    bool m_MinSector_Use = false;
    int m_MinSector = 0;
    bool m_MaxSector_Use = false;
    int m_MaxSector = 0;
    /// Bit i asks for building type i, from 0 to 6.
    int m_RequiredBuildingsUnlocked = 0;

    JSON_FIELDS(name, m_Task1, m_Task2, m_MinPlayerLevel_Use, m_MinPlayerLevel, m_MaxPlayerLevel_Use,
                m_MaxPlayerLevel, m_MinSector_Use, m_MinSector, m_MaxSector_Use, m_MaxSector,
                m_RequiredBuildingsUnlocked)
};
