/*
 * Brings the game up on the loaded save and keeps its housekeeping going from frame to frame.
 * OnCreate resets the planet state that outlives a scene, and OnStart runs Init, which prepares
 * the records of SaveGame::saveGame and chooses the tutorials by them. Requests to save soon and
 * notices for the player do not act at once: they set a static flag or join a static queue, and
 * OnFrame works these off. Saving has two steps throughout, first the records into the key-value
 * store and then a flush of that store.
 */
#include "foundation/GameManager.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/SaveGame.h"
#include "foundation/TimeCheatPrevention.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Scene.h"
#include "platform/text/Config.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/text/NumberFormat.h"
#include "progression/missions/MissionGoals.h"
#include "space/sector/SpaceMapEditorTools.h"
#include "tutorials/Pellarin.h"
#include "tutorials/timeline/TutorialsCollection.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

using EUIUnlocks = SaveGame::UnlockData::EUIUnlocks;

/// Gives the login time to finish before rewards from offline play are claimed.
constexpr float CACHED_ITEMS_DELAY = 6;

/// The "game" section of the configuration.
struct GameConfig {
    bool developerTools = false;

    JSON_FIELDS(developerTools)
};

}  // namespace

void GameManager::OnCreate() {
    Instance = this;
    // These statics outlive the scene. A leftover true would make SaveGame_Full skip its work
    // after a reload.
    IsLoading = false;
    m_ActivePlanetID.clear();
    ApplyPendingRestore();
}

void GameManager::OnStart() {
    Log("Game Manager").Notice("Game Version: " + Device::Version());
    Init();
    TimeCheatPrevention::OnClockCorrected.Subscribe(this, &GameManager::OnClockCorrected);
    MissionGoals::ListenToItemGrants();
    CallAfter(CACHED_ITEMS_DELAY, MissionGoals::InitializeCachedItems);
    Ormlyn_AccessibilityManager::RegisterOnTwoFingerSingleTapCallback(this, AccessibilityAnnounceMoneyandEC);
}

void GameManager::Init() {
    // SaveGame::OnCreate must have set this pointer before Init runs.
    SaveGame& save = *SaveGame::saveGame;
    SetUpNotifications();
    // Runs once per save, because FirstTime_Initialization sets the flag and saves the record that
    // holds it.
    if (!SaveGame::ToBool(save.generalData->m_FirstTimeInitializationDone)) {
        FirstTime_Initialization();
    }
    save.playerData->m_GameVersion = Device::Version();
    // Must follow the first-time step, which sets m_TutorialVersion. The unlocks, the tutorials
    // and the sector path below all depend on that number.
    UnlockUIElements_SafetyNet();
    SetUpTutorials();
    // The sectors belong to the tutorial version: with version 2 the path is
    // "SpaceMap/SavedSectors 2".
    SpaceMapEditorTools::sSectorFilePath =
        "SpaceMap/SavedSectors " + QString::number(save.generalData->m_TutorialVersion);
}

// Reports the starting values and marks the save as initialised. A new save begins on
// LATEST_TUTORIALVERSION, while one that has passed here before keeps its older version, and with
// it its own timeline and sector path.
void GameManager::FirstTime_Initialization() {
    SaveGame& save = *SaveGame::saveGame;
    using enum GameAnalytics::GameAnalyticsUserProperty;
    GameAnalytics::SetUserProperty(PlanetsCompleted, QString::number(save.playerData->m_CompletedPlanets));
    GameAnalytics::SetUserProperty(BoostsUsed, QString::number(save.playerData->m_BoostsUsed));
    GameAnalytics::SetUserProperty(PlayerLevel, QString::number(GetPlayerLevelInfo().m_Level));
    GameAnalytics::SetUserProperty(ResearchTasksCompleted, "0");
    GameAnalytics::SetUserProperty(InstaCompleted, "0");

    save.generalData->m_FirstTimeInitializationDone = 1;
    save.generalData->m_TutorialVersion = LATEST_TUTORIALVERSION;
    save.generalData->Save();
    save.playerData->m_InitialTutorialPlayed = true;
    save.playerData->Save();
}

void GameManager::SetUpTutorials() {
    // Without timelines the tutorials stay off: no system is created and no listener is subscribed
    // here.
    if (m_TutorialVersions.isEmpty()) {
        return;
    }
    Scene::Instantiate("Tutorials/TutorialSystem", Object());
    // The timeline framework outlives a reload of the scene.
    if (!Pellarin::Instance) {
        Scene::Instantiate("Tutorials/TutorialFramework", Object());
    }
    // QStringList::value gives an empty string for an index outside the list, so a version without
    // an entry does not stop the start-up. Version 2 reads entry 1.
    const QString timeline = m_TutorialVersions.value(SaveGame::saveGame->generalData->m_TutorialVersion - 1);
    Pellarin::ReplaceTutorialCollection(0, TutorialsCollection::Load(timeline));
    Pellarin::TutorialEventsListeners.Subscribe(
        this, [](const QString& eventName, const auto&) { OnTutorialEvent(eventName); });
}

void GameManager::OnFrame() {
    // The request is read and cleared in one step. Several calls of SavePreferencesSoon within a
    // frame therefore cost one flush, and a request made later in this frame waits for the next
    // one.
    if (std::exchange(s_SavePreferencesNext, false)) {
        // In this mode the next LoadAll imports the save file over the store, so the file has to
        // be brought up to date too. SaveAll does that through WriteSaveFile.
        if (SaveGame::saveGame->m_PreferSaveFileOverPreferences) {
            SaveGame::saveGame->SaveAll();
        }
        KeyValueStore::Flush();
    }
    ShowNextNotice();
    MissionGoals::UpdateCachedItems();
    UpdatePlayerDataUpload();
    UpdateCloudBackupTimer();
    UpdateAdOffer();
}

void GameManager::TellPlayer(const QString& key, const QStringList& arguments) {
    // Key and arguments are compared together, so the same message about another colony is queued
    // as a notice of its own.
    if (const Notice notice{key, arguments}; !s_Notices.contains(notice)) {
        s_Notices.append(notice);
    }
}

// Another dialog may replace a notice, so it comes back until it has been confirmed.
void GameManager::ShowNextNotice() {
    // The store's problems are collected before the check for a screen, so they join the queue
    // even while no dialog can open.
    while (const std::optional<KeyValueStore::Problem> problem = KeyValueStore::TakeProblem()) {
        switch (*problem) {
            case KeyValueStore::Problem::WriteFailed: TellPlayer("@G_SaveFailed"); break;
            case KeyValueStore::Problem::MistypedValueKeptAside: TellPlayer("@G_SaveRecordDamaged"); break;
            case KeyValueStore::Problem::DamagedFileSetAside: TellPlayer("@G_SaveDamaged"); break;
            case KeyValueStore::Problem::DamagedFileSalvaged: TellPlayer("@G_SaveSalvaged"); break;
        }
    }
    if (!ScreenSystem::GetCurrentScreen() || ScreenSystem::IsConfimartionWindowOpen()) {
        return;
    }
    // A store that could not be opened goes before the queue. The question returns whenever no
    // dialog stands open, until the reason is gone.
    if (!KeyValueStore::UnopenedReason().isEmpty()) {
        AskToStartAnew();
        return;
    }
    if (s_Notices.isEmpty()) {
        return;
    }
    const Notice notice = s_Notices.first();
    QString text = Localization::Get(notice.key);
    // Each argument takes the leftmost placeholder still there: "XX and XX" with the arguments A
    // and B becomes "A and B". An argument for which no placeholder is left does not appear.
    for (const QString& argument : notice.arguments) {
        if (const qsizetype placeholder = text.indexOf("XX"); placeholder >= 0) {
            text.replace(placeholder, 2, argument);
        }
    }
    // The notice is removed by value rather than by position, so the queue may change while the
    // dialog is open.
    ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::Notice,
                                         Guarded(this, [notice] { s_Notices.removeOne(notice); }), {},
                                         Localization::Get(notice.key + "Header"), text);
}

// Nothing is saved while the question stands, and the back key only puts it off.
void GameManager::AskToStartAnew() {
    const auto startAnew = [] {
        // StartAnew answers with the text of the fault, which is empty on success.
        if (const QString fault = KeyValueStore::StartAnew(); !fault.isEmpty()) {
            Log("Game Manager").Error("The save cannot be started anew: " + fault);
            TellPlayer("@G_SaveFailed");
        }
    };
    ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::None, startAnew, &Device::Quit,
                                         Localization::Get("@G_StoreUnopenableHeader"),
                                         Localization::Get("@G_StoreUnopenable"), -1, true);
}

bool GameManager::IsRelease() {
    return !Config::Get<GameConfig>("game").developerTools;
}

void GameManager::SavePreferencesSoon() {
    s_SavePreferencesNext = true;
}

void GameManager::SavePlayerData() {
    SaveGame::saveGame->playerData->Save();
    SavePreferencesSoon();
}

void GameManager::SaveGame_Full() {
    // A world that is still loading is incomplete, and saving it would overwrite the stored planet
    // with a partial one.
    if (GameWorld::Instance && !IsLoading) {
        // The world goes first, so that SaveAll writes the records as the world has left them.
        GameWorld::Instance->SaveGameWorld_Full();
        SaveGame::saveGame->SaveAll();
        SavePreferencesSoon();
    }
}

// Flushes before it returns instead of waiting for the next frame. In space, where there is no
// world, it still writes the save file and flushes what the store holds.
void GameManager::QuickSave() {
    if (GameWorld::Instance) {
        GameWorld::Instance->QuickSavePlanet();
    }
    SaveGame::saveGame->WriteSaveFile();
    KeyValueStore::Flush();
}

void GameManager::ReloadScene() {
    Scene::Reload();
}

void GameManager::UnlockUIElements_SafetyNet() {
    using enum EBuildingType;
    const SaveGame& save = *SaveGame::saveGame;
    const int sector = save.spaceMapData->m_CurrentSectorIndex;
    const auto unlockBuildings = [&](std::initializer_list<EBuildingType> buildings) {
        for (const EBuildingType building : buildings) {
            save.unlockData->UnlockBuilding(building, true);
        }
    };

    // One completed planet is enough for the factory, even in sector 0, where the return below
    // skips everything else.
    if (save.playerData->m_CompletedPlanets > 0) {
        unlockBuildings({Factory});
    }
    if (sector <= 0) {
        return;
    }
    for (const EUIUnlocks element :
         {EUIUnlocks::BuildingBoosts, EUIUnlocks::ResearchTree, EUIUnlocks::IAPButton,
          EUIUnlocks::BackToSpace, EUIUnlocks::BuildingUpgrades}) {
        save.unlockData->UnlockUIElement(element);
    }
    unlockBuildings({CommercialComplex, Storage, OreExtractor});
    // With tutorial version 2 all four buildings come at sector 1. With version 1 the last three
    // wait for sector 2, and the factory comes from the completed planet above.
    if (save.generalData->m_TutorialVersion > 1) {
        unlockBuildings({Factory, GasHarvester, CrystalExtractor, RoboticsCenter});
    } else if (sector > 1) {
        unlockBuildings({GasHarvester, CrystalExtractor, RoboticsCenter});
    }
}

void GameManager::OnTutorialEvent(const QString& eventName) {
    // The names must match the timelines' events letter for letter, including the spelling of
    // "UnlockBuildlingUpgrades". An event that matches nothing in this method is ignored.
    static const QMap<QString, EUIUnlocks> UNLOCKS = {
        {"UnlockBoostButton", EUIUnlocks::BuildingBoosts},
        {"UnlockBuildlingUpgrades", EUIUnlocks::BuildingUpgrades},
        {"UnlockTimeOrbs", EUIUnlocks::TimeOrbs},
    };
    if (UNLOCKS.contains(eventName)) {
        SaveGame::saveGame->unlockData->UnlockUIElement(UNLOCKS[eventName]);
        SaveGame::saveGame->unlockData->Save();
        SavePreferencesSoon();
    } else if (eventName == "ShowInventoryButton") {
        GameWorldScreen::m_ForceInventoryButton = true;
    } else if (eventName == "TutorialStarted") {
        GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::TutorialStarted);
    } else if (eventName == "TutorialFinished") {
        GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::TutorialFinished);
    }
}

void GameManager::AccessibilityAnnounceMoneyandEC() {
    if (!Ormlyn_AccessibilityManager::IsEnabled()) {
        return;
    }
    QString text = Localization::Get("@A_YouHave") + " ";
    // In space there is no world and so no money to read out; the announcement then holds the
    // virtual currency alone.
    if (GameWorld::Instance) {
        text += GameWorld::GetMoneyAsString() + ", ";
    }
    const auto cells = OnlineServices::GetVirtualCurrencyAmount();
    text += NumberFormat::Format(cells, "N0") + " " + Localization::Plural("@G_VirtualCurrency", cells);
    Ormlyn_AccessibilityManager::Say(text, true, true, Ormlyn_AudioQueue::EInterrupt::Elements);
}

void GameManager::DeletePlayerAccountOnServer() {
    OnlineServices::CallCloudScript("DEBUG_FullReset", {}, false);
}

void GameManager::BETA_RegenerateCurrentSector() {
    constexpr int HAND_MADE_SECTORS = 3;
    SaveGame& save = *SaveGame::saveGame;
    SaveGame::SpaceMap_Data& map = *save.spaceMapData;
    // Sectors 0 to 2 are read from stored files, and those from 3 on are generated.
    if (map.m_CurrentSectorIndex < HAND_MADE_SECTORS) {
        map.m_CurrentSectorAsString =
            SpaceMapEditorTools::GetSectorAsJSONStringByIndex(map.m_CurrentSectorIndex);
    } else {
        // The colonies' saves belong to planets of the sector that is about to be replaced, so
        // they go before the new one is generated.
        save.DeleteAllActivePlanetSaves();
        map.m_CurrentSectorAsString = SpaceMapEditorTools::GenerateNewSector(map.m_CurrentSectorIndex, -1);
    }
    map.m_ShipLocation.clear();
    map.ResetSpaceObjectData();
    // Everything has to be in the store before the reload, because the new scene reads its records
    // back from there.
    save.SaveAll();
    KeyValueStore::Flush();
    // The timeline framework outlives the reload, so its state has to be reset by hand.
    Pellarin::ResetAll();
    ReloadScene();
}
