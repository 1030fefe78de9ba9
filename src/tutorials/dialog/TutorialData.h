#pragma once

#include <QStringList>

#include "foundation/save/GlobalRecords.h"
#include "foundation/types/BuildingTypes.h"

namespace dialog_tutorial {
Q_NAMESPACE

enum class ETutorialTriggerType {
    None = 0,
    GameStart = 5,
    SpaceMapPlanetComplete = 10,
    SpaceObjectArrival = 20,
    PlanetArrived = 22,
    SpaceStationArrival = 25,
    AsteroidFieldArrival = 26,
    PlanetLanding = 30,
    ResearchTreeOpened = 40,
    ResearchSelected = 45,
    Research_NoneActive = 46,
    Research_ReadyToClaim = 47,
    Research_ReturnToResearchTreeAfterClaiming = 48,
    Construction = 50,
    MissionComplete = 60,
    ResearchCompleted = 70,
    ShipUpgradeScreenOpened = 80,
    BuildingBoostActivated = 90,
    SpecialTerrainSelected = 100,
    PollutedBuildingSelected = 105,
    BackToSpaceButtonUsed = 110,
    BackToSpaceFreeColonyPod = 112,
    ResearchTaskProgress = 120,
    PlanetRegionExplored = 130,
    StorageProductChanged = 140,
    BuildingSupplyConnected = 150,
    ProductInStorage = 160,
    IAPShopOpened = 170
};
Q_ENUM_NS(ETutorialTriggerType)

enum class EHighlightEndCondition {
    None = 0,
    SpaceMap_Open = 3,
    SpaceMap_TravelToSpaceObject = 5,
    SpaceMap_OpenResearchTree = 7,
    ResearchSelected = 8,
    SpaceMap_StartColony = 10,
    SpaceMap_OpenUpgradeScreen = 15,
    Planet_Build = 20,
    Planet_TurnInMission = 30,
    Planet_ResearchProgress = 40,
    Planet_ResearchTurnIn = 50,
    Planet_Storage_SetProduct = 60,
    Planet_UseBuildingBoost = 70,
    Planet_GotoIAP = 80,
    Planet_ExploreTile = 90,
    Planet_BackToSpace = 100,
    Planet_Factory_SetProduct = 110,
    Planet_Supply_Connected = 120,
    Planet_Commercial_PickTask = 130,
    IAPShop_WelcomeGift = 200
};
Q_ENUM_NS(EHighlightEndCondition)

}  // namespace dialog_tutorial

/// What the game reports along with a trigger or an end condition.
struct TutorialDetails {
    QString text = {};
    int number = -1;
    EBuildingType building = EBuildingType::None;
};

/// One dialog tutorial: a few pages that are shown when something happens, and perhaps a pointer that stays
/// until the player has done what they ask. Other tutorials are named by their ids.
struct TutorialData {
    struct TutorialTrigger {
        using ETutorialTriggerType = dialog_tutorial::ETutorialTriggerType;

        bool Matches(ETutorialTriggerType trigger, const TutorialDetails& details) const;
        bool IsPlanetSide() const { return m_Trigger == ETutorialTriggerType::Construction; }

        ETutorialTriggerType m_Trigger = ETutorialTriggerType::None;
        EBuildingType m_BuildingType = EBuildingType::None;
        QString m_StringData;
        /// The least number that matches; negative for any. A terrain must match exactly.
        int m_IntData = -1;

        JSON_FIELDS(m_Trigger, m_BuildingType, m_StringData, m_IntData)
    };

    struct ObjectHighlight {
        using EHighlightEndCondition = dialog_tutorial::EHighlightEndCondition;

        bool IsEndedBy(EHighlightEndCondition condition, const TutorialDetails& details) const;

        EHighlightEndCondition m_EndCondition = EHighlightEndCondition::None;
        QString m_EndConditionStringValue;
        int m_EndConditionIntValue = -1;
        EBuildingType m_EndConditionBuildingType = EBuildingType::None;

        JSON_FIELDS(m_EndCondition, m_EndConditionStringValue, m_EndConditionIntValue,
                    m_EndConditionBuildingType)
    };

    struct MajorZevara_PageData {
        QString GetLocalizedText() const;

        QString m_DialogText;

        JSON_FIELDS(m_DialogText)
    };

    /// What follows when the tutorial is finished.
    struct DoneActions {
        bool ColonyShip_JumpIn = false;
        /// The id of a tutorial to start at once, whatever its trigger.
        QString RunTutorial;

        JSON_FIELDS(ColonyShip_JumpIn, RunTutorial)
    };

    QString m_TutorialID;
    /// Abandoning this planet makes the tutorial available again.
    QString m_ResetWithPlanetID;
    bool m_OverridesBottomMenu = true;
    TutorialTrigger m_Trigger;
    QStringList m_Dependencies;
    QList<MajorZevara_PageData> m_Pages;
    DoneActions OnTutorialDone;
    bool m_DisableAfterShowing = true;
    QStringList m_DisablesOtherTutorials;
    bool m_TriggersHighlighting = false;
    ObjectHighlight m_TriggeredHighlighting;
    save_records::UnlockData::EUIUnlocks m_UnlocksUI = save_records::UnlockData::EUIUnlocks::None;

    JSON_FIELDS(m_TutorialID, m_ResetWithPlanetID, m_OverridesBottomMenu, m_Trigger, m_Dependencies, m_Pages,
                OnTutorialDone, m_DisableAfterShowing, m_DisablesOtherTutorials, m_TriggersHighlighting,
                m_TriggeredHighlighting, m_UnlocksUI)
};

/// The dialog tutorials of one way of playing. Of several that match, the first one runs.
struct TutorialSet {
    const TutorialData* FindMatchingTutorial(dialog_tutorial::ETutorialTriggerType triggerType,
                                             const TutorialDetails& details) const;
    const TutorialData* FindByID(const QString& id) const;
    void CheckForDuplicateIDs() const;
    void ResetTutorialsLinkedToPlanetID(const QString& planetID) const;

    QList<TutorialData> m_AllTutorials;
    /// Offers every tutorial again at each landing, for showing the game to one person after another.
    bool m_AllowTutorialsRepetition = false;

    JSON_FIELDS(m_AllTutorials, m_AllowTutorialsRepetition)
};
