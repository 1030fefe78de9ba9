#pragma once

#include <QList>

#include "progression/missions/MissionGoalTemplate.h"

/// Hands out the authored mission templates, and tells what a generated mission needs from its planet.
/// The templates stay in place for the whole run.
class MissionGoalGenerator {
public:
    static void LoadAllTemplatesIfNeeded();
    static const QList<MissionGoalTemplate>& GetAllTemplates();
    /// Those that suit the player's level, sector and unlocks, sorted by name.
    static QList<const MissionGoalTemplate*> GetAllAvailableMissionTemplates();
    /// Any template, suitable or not; null when there is none.
    static const MissionGoalTemplate* GetRandomMissionTemplate();

    static bool RequiresBuilding(const MissionTasks& tasks, EBuildingType building);
    /// Counts the raw materials of the products asked for as well.
    static bool RequiresResource(const MissionTasks& tasks, EResourceType resource);

    static bool NeedsBuildingData(EMissionGoalTypes type);
    static bool NeedsProductData(EMissionGoalTypes type);

private:
    static inline QList<MissionGoalTemplate> m_AllTemplates;
};
