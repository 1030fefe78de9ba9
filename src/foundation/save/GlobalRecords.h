#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include "foundation/save/SaveGameData.h"
#include "foundation/types/BuildingTypes.h"
#include "foundation/types/CompletionStats.h"
#include "foundation/types/ShipTypes.h"

// The seven records that are kept outside a planet. None of their operations saves; the caller does.
namespace save_records {

struct ShipStatusData {
    EShipTypes m_ShipType = EShipTypes::NotSet;
    EShipTypeStatus m_UnlockStatus = EShipTypeStatus::Undiscovered;

    JSON_FIELDS(m_ShipType, m_UnlockStatus)
};

/// The buildings, upgrades, ships and interface elements that the player has earned. A flag is set when above
/// 0.
struct UnlockData : SaveGameData {
    Q_GADGET

public:
    enum class EUIUnlocks {
        None = 0,
        BackToSpace = 1,
        IAPButton = 2,
        BuildingBoosts = 3,
        ResearchTree = 5,
        BuildingUpgrades = 7,
        TimeOrbs = 8,
        BuildingConnections = 9,
        FirstTutorialMission = 10
    };
    Q_ENUM(EUIUnlocks)

    UnlockData() : SaveGameData("Save_UnlockData") {}

    void UnlockBuilding(EBuildingType buildingType, bool unlock);
    /// Housing, farms and the main base need no unlock.
    bool IsBuildingUnlocked(EBuildingType buildingType) const;
    void UnlockBuildingUpgrade(EBuildingType buildingType, int maxUpgradeCount);
    int GetBuildingUpgradeability(EBuildingType buildingType) const;
    void SetShipTypeStatus(EShipTypes shipType, EShipTypeStatus status);
    EShipTypeStatus GetShipTypeStatus(EShipTypes shipType) const;
    void UnlockUIElement(EUIUnlocks element);
    bool IsUIElementUnlocked(EUIUnlocks element) const;

    // The flags of buildings, of upgrades by building type, and of interface elements.
    int cb = 0, sb = 0, oe = 0, f = 0, sa = 0, ap = 0, cp = 0, sp = 0, grs = 0, h = 0, rc = 0, tp = 0, cE = 0,
        gH = 0;
    QList<int> bus = QList<int>(BUILDING_TYPE_COUNT, 0);
    QList<ShipStatusData> m_ShipTypes;
    int uS = 0, uI = 0, uB = 0, uR = 0, uL = 0, bU = 0, tO = 0, bC = 0, t1 = 0;

    SAVED_FIELDS(cb, sb, oe, f, sa, ap, cp, sp, grs, h, rc, tp, cE, gH, bus, m_ShipTypes, uS, uI, uB, uR, uL,
                 bU, tO, bC, t1)
    bool Repair() override;
};

/// Things that happen once in the life of a save.
struct GeneralData : SaveGameData {
    GeneralData() : SaveGameData("Save_GeneralData") {}

    int m_AllowRateGameWindow = 1;
    int m_FirstTimeInitializationDone = 0;
    int m_GooglePromptShown = 0;
    int m_InitialShipJumpedIn = 0;
    QString m_LastShopAdWatchedTimeStamp;
    int m_TutorialVersion = 1;

    SAVED_FIELDS(m_AllowRateGameWindow, m_FirstTimeInitializationDone, m_GooglePromptShown,
                 m_InitialShipJumpedIn, m_LastShopAdWatchedTimeStamp, m_TutorialVersion)
    bool Repair() override;
};

struct SpaceObject_Data {
    QString m_ID;
    /// A `SpaceObject::ESpaceObjectState`.
    int m_State = -1;
    /// The statistics of a completed planet; empty for everything else.
    QString m_Stats;

    JSON_FIELDS(m_ID, m_State, m_Stats)
};

/// The current sector, the state of its objects and where the colony ship is.
struct SpaceMap_Data : SaveGameData {
    SpaceMap_Data() : SaveGameData("Save_SpaceMapData") {}

    void SetSpaceObjectData(const QString& id, int state);
    /// The entry of `id`, or a fresh one that is not added to the record.
    SpaceObject_Data GetSpaceObjectData(const QString& id) const;
    void ResetSpaceObjectData();

    void SetCompletedPlanetStats(const QString& spaceObjectID, const SCompletedPlanetStats& stats);
    bool IsPlanetCompleted(const QString& id) const;
    SCompletedPlanetStats GetCompletedPlanetStats(const QString& id) const;
    SCompletedSectorStats GetCompletedSectorStats() const;
    int GetCompletedPlanetCountInCurrentSector() const;
    static SCompletedPlanetStats ParsePlanetStatsFromString(const QString& text);
    /// The planet's name as the current sector gives it, or its id.
    QString GetPlanetName(const QString& planetID) const;

    int m_CurrentSectorIndex = 0;
    QString m_CurrentSectorAsString;
    QString m_ShipLocation;
    QString m_ShipTravelTimestamp;
    int m_LastSectorTemplateIndex = -1;
    bool m_HasVisitedSpaceStation = false;
    QList<SpaceObject_Data> m_SpaceObjData;

    SAVED_FIELDS(m_CurrentSectorIndex, m_CurrentSectorAsString, m_ShipLocation, m_ShipTravelTimestamp,
                 m_LastSectorTemplateIndex, m_HasVisitedSpaceStation, m_SpaceObjData)
};

/// The completed research, and how far the running task was at `m_TimeStamp`.
struct ResearchData : SaveGameData {
    ResearchData() : SaveGameData("Save_ResearchData") {}

    QStringList m_CompletedResearchTasks;
    QString m_ActiveResearchID;
    /// Whole seconds.
    int m_ActiveResearchProgress = 0;
    QString m_TimeStamp;

    SAVED_FIELDS(m_CompletedResearchTasks, m_ActiveResearchID, m_ActiveResearchProgress, m_TimeStamp)
};

struct SelectedShipData {
    EShipTypes m_ShipType = EShipTypes::NotSet;
    EShipSkins m_ShipSkin = EShipSkins::Default;
    EShipDecals m_ShipDecal = EShipDecals::NotSet;

    JSON_FIELDS(m_ShipType, m_ShipSkin, m_ShipDecal)
};

/// Experience, skills, colonies and lifetime counters. It is also uploaded as the backend's player data.
struct PlayerData : SaveGameData {
    PlayerData() : SaveGameData("Save_PlayerData") {}

    int m_XP = 0;
    bool m_InitialTutorialPlayed = false;
    int m_AvailableSkillPoints = 0;
    /// Levels by `SkillSystem::ESkillID`; grown on demand.
    QList<int> m_SkillUpgrades;
    /// Empty on the space map.
    QString m_CurrentPlanetID;
    QStringList m_ActivePlanetIDs;
    int m_CompletedPlanets = 0;
    int m_ProducingPlanets = 0;
    int m_OreProduction = 0;
    int m_GasProduction = 0;
    int m_CrystalProduction = 0;
    quint64 m_Ore = 0;
    quint64 m_Gas = 0;
    quint64 m_Crystals = 0;
    SelectedShipData m_SelectedShipData;
    int m_BoostsUsed = 0;
    int m_PlanetBoostsUsed = 0;
    int m_AsteroidsMined = 0;
    int m_InstaCompleted = 0;
    int m_ResearchTasksCompleted = 0;
    int m_ResearchBoosterGained = 0;
    int m_ResearchBoostersUsed = 0;
    int m_TimeBoostUsed = 0;
    int m_TradePortQuestsCompleted = 0;
    QString m_LastLevelUpTimeStamp;
    QString m_GameVersion;

    SAVED_FIELDS(m_XP, m_InitialTutorialPlayed, m_AvailableSkillPoints, m_SkillUpgrades, m_CurrentPlanetID,
                 m_ActivePlanetIDs, m_CompletedPlanets, m_ProducingPlanets, m_OreProduction, m_GasProduction,
                 m_CrystalProduction, m_Ore, m_Gas, m_Crystals, m_SelectedShipData, m_BoostsUsed,
                 m_PlanetBoostsUsed, m_AsteroidsMined, m_InstaCompleted, m_ResearchTasksCompleted,
                 m_ResearchBoosterGained, m_ResearchBoostersUsed, m_TimeBoostUsed, m_TradePortQuestsCompleted,
                 m_LastLevelUpTimeStamp, m_GameVersion)
    bool Repair() override;
};

/// The ids of the completed dialog tutorials.
struct TutorialSaveData : SaveGameData {
    TutorialSaveData() : SaveGameData("Save_TutorialData") {}

    bool HasCompletedTutorial(const QString& id) const;
    void CompletedTutorial(const QString& id);
    void ResetTutorial(const QString& id);
    void ResetAllTutorials();

    QStringList cTuts;

    SAVED_FIELDS(cTuts)
};

/// The progress text of each tutorial timeline, in two parallel lists.
struct PellarinSaveData : SaveGameData {
    PellarinSaveData() : SaveGameData("Save_PellarinData") {}

    void SetTutorialSaveData(const QString& id, const QString& data);
    QString GetTutorialSaveData(const QString& id) const;

    QStringList tutSaveID;
    QStringList tutSaveData;

    SAVED_FIELDS(tutSaveID, tutSaveData)
    bool Repair() override;
};

}  // namespace save_records
