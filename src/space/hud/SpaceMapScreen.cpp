/*
 * Runs the HUD over the space map and decides when the map is created, hidden or deleted. Setup
 * makes the map if there is none, fills in the sector and completes the planet left in
 * m_SpaceObjectToComplete; Open starts the tutorials and reminders and gives input back. The
 * static operations reach the current screen through Instance. A planet or the research tree is
 * entered through FadeOutTo, which blocks input and notes the target that GoToNextScreen later
 * reads, while the back key sets the target and calls GoToNextScreen at once. m_TravelMode decides
 * whether the next object picked on the map is a destination or a selection.
 */
#include "space/hud/SpaceMapScreen.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "online/OnlineServices.h"
#include "platform/audio/Audio.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/daily/DailyRewards.h"
#include "progression/research/ResearchManager.h"
#include "space/SpaceSupport.h"
#include "space/hud/ShipSelector.h"
#include "space/hud/ShipTravelTimer.h"
#include "space/jump/SectorJump.h"
#include "space/map/SpaceMap.h"
#include "space/objects/Planet.h"
#include "space/prospecting/AsteroidProspectingDisplay.h"
#include "space/sector/SpaceMapEditorTools.h"
#include "space/ship/ColonyShip.h"
#include "space/ship/ColonyShipManager.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/TutorialSystem.h"
#include "ui/LoadingWindow.h"
#include "windows/shop/WindowShop.h"
#include "world/GameWorld.h"

using namespace space;
using ScreenId = ScreenSystem::ScreenId;
using WindowId = GameWindow::WindowId;

namespace {

// All of these are in seconds. The three intervals are for IsDue, the others delay a single call
// or the fade-out.
constexpr float COUNTER_REFRESH_INTERVAL = 0.25f;
constexpr float REWARD_CHECK_INTERVAL = 1;
constexpr float CLOUD_CHECK_INTERVAL = 3;
constexpr float MUSIC_DELAY = 3;
constexpr float GAME_START_DELAY = 0.75f;
constexpr float FORCED_JUMP_IN_DELAY = 1;
constexpr float RESEARCH_FADE_DELAY = 0.75f;
constexpr float PLANET_FADE_DELAY = 1;

/// Counts a frame off the timer; true, and the timer starts anew, when it has run out.
bool IsDue(float& timer, float interval) {
    // A timer that starts at 0 is due on the first frame. What a frame overshoots is dropped: with
    // an interval of 0.25 and frames of 0.1 the timer goes 0.15, 0.05, -0.05, so it is due every
    // third frame, after 0.3 s.
    timer -= FrameClock::Delta();
    if (timer > 0) {
        return false;
    }
    timer = interval;
    return true;
}

bool UsesFirstTutorialVersion() {
    return SaveGame::saveGame->generalData->m_TutorialVersion < 2;
}

bool IsInFirstSector() {
    return MapRecord().m_CurrentSectorIndex == 0;
}

bool IsShipJumping() {
    const ColonyShip* ship = SpaceMap::GetColonyShip();
    return ship && ship->IsJumping();
}

void ReportMapOpened() {
    TutorialSystem::OnSpaceMap_Opened();
    Pellarin::SendGamePlayEvent("SpaceMap Opened");
}

void RunGameStartTutorial() {
    TutorialSystem::OnGame_Started();
    Pellarin::SendGamePlayEvent("Game Start");
}

void TriggerFirstJumpIn() {
    // The jump can be triggered by a delayed call, so the map is looked up when the call runs and
    // not when it is planned.
    if (SpaceMap::Instance) {
        SpaceMap::Instance->GameStart_TriggerColonyShipToJumpIn();
    }
}

}  // namespace

void SpaceMapScreen::OnCreate() {
    Instance = this;
    // The other two timers start at 0 and are due at once; the cloud check waits a full interval
    // first.
    m_CloudCheckTimer = CLOUD_CHECK_INTERVAL;
    // These texts are set from code, so a change of language has to set them again.
    Localization::onLocalizeListeners.Subscribe(this, [] {
        UpdateSectorName();
        UpdateShipClassName();
        UpdateIAPAndLvlCount();
    });
}

void SpaceMapScreen::OnEnable() {
    // Ends the hand-over that BeginHandOver began, so that planets can be entered and the back key
    // leaves the map again.
    m_IsHandingOver = false;
    ShowOrHideButtons();
    ShowShipFigures();
    // Subscribed before the event below is sent, so that whatever the tutorials raise in answer
    // finds a listener. OnDisable takes the subscription back, and a hidden screen therefore does
    // not react to tutorial events.
    Pellarin::TutorialEventsListeners.Subscribe(
        this, [this](const QString& eventName, const auto& /*parameters*/) { OnTutorialEvent(eventName); });
    Pellarin::SendGamePlayEvent("SpaceMap Opened");
}

void SpaceMapScreen::OnDisable() {
    Pellarin::TutorialEventsListeners.Unsubscribe(this);
}

void SpaceMapScreen::Open() {
    GameScreen::Open();
    ScreenSystem::DisplayForNotch(true);
    // Undoes the block on input that BeginHandOver put in place when the map was left.
    ScreenSystem::EnableAllUserInput(true);
    ScreenSystem::ShowLoadingWindow(false);

    Pellarin::StartOrResumeTutorials();
    if (PlayerRecord().m_CompletedPlanets > 0) {
        Pellarin::SendGamePlayEvent("ApplicationRestart");
    }
    // As long as the ship has not made its first jump, each opening starts the game's first
    // tutorial again, after a short delay.
    if (!HasShipEverJumpedIn()) {
        CallAfter(GAME_START_DELAY, RunGameStartTutorial);
    }
    if (SpaceMap::Instance) {
        SpaceMap::CancelSelection();
        ReportMapOpened();
    }
    TriggerResearchReminders();
    UpdateIAPAndLvlCount();
    // The map starts on the button that led to the lab, so that the reader says where it is once, as the map
    // opens.
    if (std::exchange(s_FocusResearchOnReturn, false) && Ormlyn_AccessibilityManager::IsEnabled()) {
        for (Ormlyn_BaseElement* element : m_ResearchUI->GetComponentsInChildren<Ormlyn_BaseElement>()) {
            // Only the first element that can be used becomes the start item; the loop ends there.
            if (element->IsInteractable()) {
                element->SetAsStartItem();
                break;
            }
        }
    }
}

void SpaceMapScreen::Setup() {
    GameScreen::Setup();
    // A map that was only hidden, as on the way to the research tree, is still there and is used
    // again. The steps below rely on a map and its ship, so this comes first.
    if (!SpaceMap::Instance) {
        SpaceMap::CreateSpaceMap();
        ReportMapOpened();
    }
    SpaceMap::Show(true);
    SpaceMap::SetSectorBackground();
    UpdateSectorName();
    EnableDebugMode(SpaceMap::IsInDebugMode());
    CallAfter(MUSIC_DELAY, [] { Audio::PlayMusic("02_SpaceMap"); });
    // Has to follow the creation of the map, because the finished planet is looked up among the
    // map's objects.
    CompleteFinishedPlanet();

    SelectColonyShip(false);
    ShowTravelTimer(SpaceMap::GetColonyShip()->IsTraveling());
    if (ScreenSystem::WasFadedToBlack()) {
        ScreenSystem::FadeFromBlack();
    }
}

void SpaceMapScreen::CompleteFinishedPlanet() {
    // Taking the ID out of the static field makes sure that one completion is handled once,
    // however often the screen is set up afterwards.
    const QString id = std::exchange(m_SpaceObjectToComplete, {});
    if (id.isEmpty()) {
        return;
    }
    if (SpaceObject* planet = SpaceMap::GetSpaceObjectByID(id)) {
        // The planet is marked before the map is saved, so that the save and the backup requested
        // after it include the completion.
        planet->SetCompleted();
        SpaceMap::Instance->SavePlayerData();
        SpaceMap::PlayPlanetCompletedEffect(planet);
        GameManager::CreateCloudBackupSoon();
    } else {
        LOG.Error("Space Object with ID " + id + " not found!!");
    }
    // The tutorials are told of the planet even if the map had no object with this ID.
    TutorialSystem::OnSpaceMap_PlanetCompleted(id);
    Pellarin::SendGamePlayEvent("Planet Completed", id);
}

void SpaceMapScreen::OnFrame() {
    if (IsDue(m_IAPUpdateInterval, COUNTER_REFRESH_INTERVAL)) {
        UpdateIAPAndLvlCount();
    }
    if (IsDue(m_RewardCheckTimer, REWARD_CHECK_INTERVAL)) {
        m_NewRewardMarker->SetActive(DailyRewards::IsRewardAvailable() || OnlineServices::m_LevelUpBoxes > 0);
    }
    const bool isPlayerBusy = ScreenSystem::IsTutorialWindowOpen() || ScreenSystem::IsAnyWindowOpen() ||
                              ScreenSystem::IsConfimartionWindowOpen();
    // The timer is counted only while the player is free: an open window or tutorial stops it
    // where it is, and it goes on from there. With 1 s left when a window opens, the check comes 1
    // s after the window closes.
    if (!isPlayerBusy && IsDue(m_CloudCheckTimer, CLOUD_CHECK_INTERVAL)) {
        GameManager::CheckForCloudBackup();
    }
}

void SpaceMapScreen::OnOrientationChanged() {
    SpaceMap::OnOrientationChanged();
}

// Carries out what the tutorials ask of the map by event name. Names that are not listed here are
// ignored, and so is the request to ensure the ship's presence once it has jumped in.
void SpaceMapScreen::OnTutorialEvent(const QString& eventName) {
    if (eventName == "GameStart_TriggerColonyShip") {
        TriggerFirstJumpIn();
    } else if (eventName == "GameStart_EnsureColonyShipPresent" && !HasShipEverJumpedIn()) {
        LOG.Warning(
            "Colony Ship should have been there but isn't! Forcing a jump in so that the game doesn't "
            "break!");
        // The ship gets its jump after a pause instead of leaving a tutorial that counts on it
        // with nothing to show.
        CallAfter(FORCED_JUMP_IN_DELAY, TriggerFirstJumpIn);
    } else if (eventName == "CenterOnColonyShip") {
        SpaceMap::CenterPlanetCameraOnShip(false, false);
    } else if (eventName == "SaveFlyInComplete") {
        // The flag has to be set before SaveAll, and the flush comes last so that it covers what
        // was just written.
        SaveGame::saveGame->generalData->m_InitialShipJumpedIn = SaveGame::FromBool(true);
        SaveGame::saveGame->SaveAll();
        KeyValueStore::Flush();
    }
}

void SpaceMapScreen::EnableUI(bool show) {
    if (Instance) {
        Instance->Object()->SetActive(show);
    }
}

void SpaceMapScreen::EnableDebugMode(bool enable) {
    if (Instance) {
        Instance->m_DebugModeLabel->SetActive(enable);
    }
}

void SpaceMapScreen::UpdateSectorName() {
    // The name comes from the sector tools, which may not exist yet when a change of language
    // calls this.
    if (Instance && SpaceMapEditorTools::instance) {
        Instance->m_SectorName->SetText(SpaceMapEditorTools::instance->GetSectorName());
        Instance->m_SectorCompletionLabel->SetText(SectorTitle());
    }
}

void SpaceMapScreen::UpdateShipClassName() {
    if (Instance) {
        Instance->m_ColonyShipClassName->SetText(ColonyShipManager::GetSelectedShipTitle());
    }
}

void SpaceMapScreen::UpdateIAPAndLvlCount() {
    if (Instance) {
        Instance->m_IAPCount->SetText(Grouped(OnlineServices::GetVirtualCurrencyAmount()));
        // A screen reader gets the full word instead of the abbreviation, which is there to save
        // room on the button.
        const QString level = UpperText(Ormlyn_AccessibilityManager::IsEnabled() ? "@G_Level" : "@S_Lvl") +
                              " " + Grouped(GameManager::GetPlayerLevelInfo().m_Level);
        Instance->m_PlayerLevel->SetText(level);
        // The dot on the button is not seen by ear, so its reading says that a daily reward waits.
        SceneObject::Of(Instance->m_PlayerLevel)
            ->GetComponent<Ormlyn_BaseElement>()
            ->SetCustomText(DailyRewards::IsRewardAvailable()
                                ? level + ", " + Localization::Get("@A_DailyRewardWaiting")
                                : level);
    }
}

void SpaceMapScreen::ShowShipFigures() {
    const ColonyShipData& ship = ColonyShipManager::GetSelectedColonyShipData();
    // The first figure is the pods still free: with 5 pods and 2 active planet saves the label
    // reads "3/5". This total comes from the GameManager, whereas the pods label further down
    // shows the selected ship's own number.
    const int pods = GameManager::GetLandingPodCount();
    m_AvailableLandingPods->SetText(
        QString("%1/%2").arg(pods - SaveGame::saveGame->GetActivePlanetSavesCount()).arg(pods));
    m_ShipIcon->SetSpriteName(ship.m_ShipIcon);
    m_EnginesNumberLabel->SetText(QString::number(ship.m_SpeedPoints));
    m_PodsNumberLabel->SetText(QString::number(ship.m_LandingPods));
    UpdateShipClassName();
}

void SpaceMapScreen::ShowOrHideButtons() {
    m_ResearchUI->SetActive(ResearchManager::IsResearchTreeOpen());
    m_LevelContainer->SetActive(IsLevelButtonUnlocked());
    ShowIAPButtonConditionally();
}

void SpaceMapScreen::ShowIAPButton(bool show) {
    if (Instance) {
        Instance->m_IAPContainer->SetActive(show);
    }
}

void SpaceMapScreen::ShowIAPButtonConditionally() {
    // In the first sector the button needs three completed planets; from the second sector on the
    // number does not matter. A jumping ship hides it in either case. With index 0 and 2 planets
    // it is hidden, with index 1 and none it is shown.
    ShowIAPButton(!IsShipJumping() && (!IsInFirstSector() || PlayerRecord().m_CompletedPlanets > 2));
}

// Players on a tutorial version below 2 need two completed planets or a later sector. For the
// others one completed planet is enough, and it is needed in every sector.
bool SpaceMapScreen::IsLevelButtonUnlocked() {
    const int completed = PlayerRecord().m_CompletedPlanets;
    return UsesFirstTutorialVersion() ? !IsInFirstSector() || completed > 1 : completed > 0;
}

void SpaceMapScreen::TriggerResearchReminders() {
    const int completed = PlayerRecord().m_CompletedPlanets;
    // Reminders are given from the third to the fifth completed planet, and not on top of an open
    // tutorial window. A task that is still running calls for no reminder, so neither branch below
    // takes it.
    if (completed < 3 || completed > 5 || ScreenSystem::IsTutorialWindowOpen()) {
        return;
    }
    if (!ResearchManager::HasActiveResearchTask()) {
        TutorialSystem::Research_NoneActive();
    } else if (ResearchManager::IsActiveTaskReadyToClaim()) {
        TutorialSystem::Research_ReadyToClaim();
    }
}

// Keeps three things in step: the selector on the ship itself, the marker of the HUD and the
// tutorial highlight. It does not touch the travel mode, which SetDestinationSelectionMode
// handles.
void SpaceMapScreen::SelectColonyShip(bool show) {
    const ColonyShip* ship = SpaceMap::GetColonyShip();
    if (!Instance || !ship) {
        return;
    }
    SpaceMap::ShowShipSelector(show);
    if (show) {
        // UpdateContent also activates the marker, so only hiding needs a call of its own.
        Instance->m_ShipSelector->UpdateContent();
    } else {
        Instance->m_ShipSelector->Object()->SetActive(false);
    }
    ship->GetComponent<TutorialHighlightObject_Base>()->ObjectSelected(show);
}

void SpaceMapScreen::ShowDestiantionSelectionText(bool show) {
    if (Instance) {
        Instance->m_TravelDestinationHint->SetActive(show);
    }
}

void SpaceMapScreen::ShowTravelTimer(bool show) {
    if (Instance) {
        Instance->m_TravelTimer->Show(show);
    }
}

// While the mode is on, SpaceMap::SelectSpaceObject treats the object picked as a destination. The
// tutorials and the hint follow every call, on or off, but the sound and the thrusters belong to
// switching on alone.
void SpaceMapScreen::SetDestinationSelectionMode(bool active) {
    if (!Instance) {
        return;
    }
    Instance->m_TravelMode = active;
    TutorialSystem::OnColonyShipSelected(active);
    ShowDestiantionSelectionText(active);
    if (ColonyShip* ship = SpaceMap::GetColonyShip(); ship && active) {
        ColonyShipManager::PlaySelectionSound();
        ship->ActivateThrusters();
    }
}

bool SpaceMapScreen::IsTravelModeActive() {
    return Instance && Instance->m_TravelMode;
}

void SpaceMapScreen::OnFallthroughClick() {
    SelectColonyShip(false);
    ShowDestiantionSelectionText(false);
    // During a flight the travel mode stays as it is, and a tap into empty space only removes the
    // markers and the selection.
    if (IsTravelModeActive() && !SpaceMap::GetColonyShip()->IsTraveling()) {
        SetDestinationSelectionMode(false);
    }
    SpaceMap::CancelSelection();
}

// Called before a window opens or the screen changes, so that neither a selected object nor a
// half-made travel order is left behind.
void SpaceMapScreen::ClearSelections() {
    SpaceMap::CancelSelection();
    SetDestinationSelectionMode(false);
    SelectColonyShip(false);
}

void SpaceMapScreen::OpenSpaceObjectWindow() {
    ScreenSystem::ShowWindow(WindowId::SpaceObject, true);
}

void SpaceMapScreen::ShowShopScreen() {
    ClearSelections();
    // Set before the window is shown, so that a page left over from another visit does not decide
    // where the shop starts.
    WindowShop::m_InitialPage = 0;
    ScreenSystem::ShowWindow(WindowId::Shop, true);
}

void SpaceMapScreen::ShowLevelWindow() {
    ClearSelections();
    ScreenSystem::ShowWindow(WindowId::Character, true);
}

void SpaceMapScreen::ToggleSettingsMenu() {
    ClearSelections();
    ScreenSystem::ToggleWindow(WindowId::Settings, true);
}

void SpaceMapScreen::OnShowColonyShipInfo() {
    ClearSelections();
    ScreenSystem::ShowWindow(WindowId::ShipInfo, true);
}

void SpaceMapScreen::OnGoToResearchTree() {
    ClearSelections();
    // Read and cleared by Open when the player comes back.
    s_FocusResearchOnReturn = true;
    ScreenSystem::ShowLoadingWindow(true, false, true);
    LoadingWindow::UpdateProgressManually(0);
    FadeOutTo(ScreenId::ResearchTree, RESEARCH_FADE_DELAY);
}

void SpaceMapScreen::OnGoToPlanet(SpaceObject* object) {
    const auto* planet = qobject_cast<Planet*>(object);
    // The cast gives null for every object that is not a planet. A second request during the fade
    // is dropped as well, so the target and the parameters below cannot change under it.
    if (!planet || m_IsHandingOver) {
        return;
    }
    // Everything the world needs is saved or handed over now, since GoToNextScreen deletes the map
    // on the way to the GameWorld screen.
    SpaceMap::Instance->SavePlayerData();
    GameManager::SetActivePlanetID(planet->m_UniqueID);
    GameWorld::sPlanetGenerationParams = planet->m_GenerationParams;
    GameWorld::sMissionTasks = planet->m_MissionTasks;
    GameWorld::sMissionRewards = planet->m_MissionRewards;

    ScreenSystem::CloseAllOpenWindows();
    Ormlyn_AccessibilityManager::PauseAccessibility(true);
    ScreenSystem::ShowLoadingWindow(true);
    FadeOutTo(ScreenId::GameWorld, PLANET_FADE_DELAY);
}

// Marks the screen before blocking input. The two are undone in different places: OnEnable clears
// the mark and Open gives input back. Input is blocked even when there is no screen to mark.
void SpaceMapScreen::BeginHandOver() {
    if (Instance) {
        Instance->m_IsHandingOver = true;
    }
    ScreenSystem::EnableAllUserInput(false);
}

void SpaceMapScreen::FadeOutTo(ScreenId screen, float delay) {
    BeginHandOver();
    // The target and the delay have to be in place before the tween restarts, because
    // GoToNextScreen learns the target from this field alone.
    m_NextScreen = screen;
    m_FadeOutTween->delay = delay;
    m_FadeOutTween->Restart();
}

void SpaceMapScreen::GoToNextScreen() {
    // Comes first, as deselecting needs a map that still exists.
    ClearSelections();
    // The main menu and a planet replace the map, which saves itself as it is deleted. For other
    // screens it is only hidden, and Setup finds it again.
    if (m_NextScreen == ScreenId::Main || m_NextScreen == ScreenId::GameWorld) {
        SpaceMap::DeleteSpaceMap();
    } else {
        SpaceMap::Show(false);
    }
    ScreenSystem::SwitchToScreen(m_NextScreen);
}

void SpaceMapScreen::HandleSystemKey(const QString& key) {
    if (key != "back") {
        return;
    }
    // The back key saves settings and game before anything else, whichever of the cases below
    // applies.
    GameSettings::SaveSettings();
    GameManager::SaveGame_Full();
    GameWorld::DeleteWorld(GameWorld::ELeaveReason::BackToSpace);
    // The cases go from the most specific view to the map itself: a running sector jump is
    // skipped, prospecting returns to the map, and only the bare map leads to the main menu.
    // During a hand-over or a ship's jump the key does nothing more.
    if (SectorJump::m_SectorTransitionActive) {
        SectorJump::SkipSectorJump();
    } else if (AsteroidProspectingDisplay::instance) {
        AsteroidProspectingDisplay::instance->BackToSpaceMap();
    } else if (!m_IsHandingOver && !IsShipJumping()) {
        m_NextScreen = ScreenId::Main;
        GoToNextScreen();
    }
}
