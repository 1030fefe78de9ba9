/*
 * Runs a planet visit from the creation of its world to its deletion. Setup makes the world, Open
 * resets the HUD to what the player has earned, OnFrame refreshes labels and moves the fade, and
 * Close deletes the world with the reason set beforehand. The static methods reach the HUD through
 * Instance and do nothing when it is null. Tutorial events arrive by name and are turned into
 * calls of the same methods. While rewards are claimed, a static flag blocks a second claim and
 * gives the back key another meaning until Close clears it.
 */
#include "planet_ui/GameWorldScreen.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "online/AdSystem.h"
#include "online/GameAnalytics.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/PlanetUnlocks.h"
#include "planet_ui/boosts/BoostBar.h"
#include "planet_ui/hud/HudMissionBar.h"
#include "planet_ui/hud/HudStatusBar.h"
#include "planet_ui/hud/TimeOrbOverlay.h"
#include "planet_ui/links/Accessibility_SelectConnectionTarget.h"
#include "planet_ui/popups/DestructionPopup.h"
#include "platform/audio/Audio.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "progression/award/MissionEndAward.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/GameWindow.h"
#include "ui/ScreenSystem.h"
#include "windows/shop/WindowShop.h"
#include "world/buildings/MainBase.h"

namespace {

// Both speeds are opacity per second: a full fade takes 1 / 5 = 0.2 seconds at the fast one and 1
// second at the slow one.
constexpr float FAST_FADE_SPEED = 5;
constexpr float SLOW_FADE_SPEED = 1;
constexpr float MUSIC_DELAY = 3;
/// The screen goes black in this time before the planet is left.
constexpr float LEAVE_DELAY = 0.5f;
constexpr float HIGHLIGHT_DURATION = 5;

// A climate without an entry here is no error: StartPlanetMusic then starts no track.
const std::map<EPlanetClimate, QString> PLANET_MUSIC = {
    {EPlanetClimate::Tropical, "03_JunglePlanet"},
    {EPlanetClimate::Ice, "04_IcePlanet"},
    {EPlanetClimate::Desert, "05_DesertPlanet"},
};

// Takes a pointer to a member, so one null check on Instance serves all the methods that switch a
// single part.
void ShowPart(SceneRef<SceneObject> GameWorldScreen::*part, bool show) {
    if (GameWorldScreen* screen = GameWorldScreen::Instance) {
        (screen->*part)->SetActive(show);
    }
}

// The bounding rectangle is in the icon's own coordinates; mapToScene carries its centre through
// the parents' positions and scales into those of the scene.
QPointF CentreOf(const QQuickItem* icon) {
    return icon->mapToScene(icon->boundingRect().center());
}

void OpenShop(int page) {
    BottomMenu::Show(false);
    // The page travels through a static field and not as an argument, so it is set before the
    // window is asked for.
    WindowShop::m_InitialPage = page;
    ScreenSystem::ShowWindow(GameWindow::WindowId::Shop, true, false);
}

}  // namespace

void GameWorldScreen::OnEnable() {
    // The first screen enabled keeps the role, and a later one takes it only once the pointer is
    // empty. As a QPointer it empties itself when that screen is deleted.
    if (!Instance) {
        Instance = this;
    }
    Pellarin::TutorialEventsListeners.Subscribe(this, &GameWorldScreen::OnTutorialEvent);
}

void GameWorldScreen::OnDisable() {
    Pellarin::TutorialEventsListeners.Unsubscribe(this);
}

void GameWorldScreen::OnDestroy() {
    RemoveAllArrows();
    Accessibility_SelectConnectionTarget::Dismiss();
    // It lies on the overlay, outside this screen.
    if (m_DestructionPopup) {
        m_DestructionPopup->Object()->Destroy();
    }
}

void GameWorldScreen::Open() {
    GameScreen::Open();
    ScreenSystem::DisplayForNotch(true, ScreenSystem::Instance->m_2DUICamera);
    ScreenSystem::DisplayForNotch(false, ScreenSystem::Instance->m_OverlayCamera);
    GameWorld::OnOrientationChanged();
    UpdateVirtualCurrencyDisplay();
    ShowEarnedButtons();
    // Each Open counts as a new visit, so the hint may appear once more.
    m_HasHintedWayToSpace = false;
    BottomMenu::Show(false);
    UpdateBoosts();
}

// Sets every button from what is earned now, so one that a tutorial had shown without its being
// earned does not stay beyond the next Open.
void GameWorldScreen::ShowEarnedButtons() {
    const PlanetUnlocks::HudButtons earned = PlanetUnlocks::EarnedHudButtons();
    ShowBackToSpaceButton(earned.backToSpace);
    ShowIAPButton(earned.shop);
    ShowInventoryButton(earned.cargo || m_ForceInventoryButton);
    ShowTimeOrbButton(earned.timeOrb);
    m_BoostBar->Object()->SetActive(earned.boostBar);
}

void GameWorldScreen::Setup() {
    GameScreen::Setup();
    // Without a UI root no world is made and no planet is started or continued.
    if (!ScreenSystem::GetUIRoot()) {
        return;
    }
    GameWorld::CreateWorld();
    GameManager::Instance->StartOrContinuePlanet();
    StartPlanetMusic();
}

void GameWorldScreen::OnFrame() {
    // Without a world a fade stands still as well, and goes on from the same opacity once there is
    // one.
    if (GameWorld::Instance) {
        m_StatusBar->Refresh(m_CurrentlyAnimating);
        Fade();
    }
}

// The menu, the connection mode and the arrows are put away while the buildings they refer to
// still exist, so DeleteWorld has to come after them. It receives m_ReasonToLeave, which is
// AbandonPlanet unless GoBackToSpace has changed it; whoever closes the screen must have set the
// reason by then.
void GameWorldScreen::Close() {
    BottomMenu::Show(false);
    LeaveConnectionMode();
    RemoveAllArrows();
    GameWorld::DeleteWorld(m_ReasonToLeave);
    // The flag is static and outlives this screen. Left set, it would make ClaimRewards return at
    // once on the next planet and keep the back key from opening the settings.
    m_ClaimingRewards = false;
    GameScreen::Close();
}

void GameWorldScreen::HandleSystemKey(const QString& key) {
    if (key != "back") {
        return;
    }
    if (!m_ClaimingRewards) {
        // The back key goes back nowhere from the map but opens the settings. By ear it says so first, and
        // opens them when it comes again soon after.
        constexpr double BACK_AGAIN_SECONDS = 10;
        const double now = FrameClock::UnscaledNow();
        // A first press at 100 s sets the limit to 110 s and only speaks. A press at 104 s gets
        // past this test, clears the limit and opens the settings, while one at 111 s is too late
        // and is told again.
        if (Ormlyn_AccessibilityManager::IsActive() && now > m_BackToldUntil) {
            m_BackToldUntil = now + BACK_AGAIN_SECONDS;
            Ormlyn_AccessibilityManager::Say(
                Localization::Get(Ormlyn_AccessibilityManager::KeyForInput("@A_BackOpensSettings")));
            return;
        }
        m_BackToldUntil = 0;
        ToggleSettingsMenu();
        HintWayToSpace();
    } else if (m_AwardObject) {
        // During the award sequence the key cuts the animation short; before the award object
        // exists it does nothing.
        m_AwardObject->SkipAnimationsAndEnd();
    }
}

void GameWorldScreen::UpdateMoney() {
    if (Instance) {
        Instance->m_StatusBar->m_UpdateMoneyLabelNextFrame = true;
    }
}

void GameWorldScreen::ShowCommercialTaskEnded(int taskIndex) {
    if (Instance) {
        // Task indices count from 0 and the text keys from 1, so index 0 reads "@B_Menu_Task1".
        const QString task = Localization::Get(QString("@B_Menu_Task%1").arg(taskIndex + 1));
        ScreenSystem::ShowNoticeText(Localization::Get("@B_CommercialTaskEnded").replace("XX", task));
    }
}

void GameWorldScreen::ShowBuildingBoostEnded(EBuildingType buildingType) {
    if (Instance) {
        ScreenSystem::ShowNoticeText(Localization::Get("@B_BuildingBoostEnded")
                                         .replace("XX", Database::GetBuildingName(buildingType)));
    }
}

void GameWorldScreen::ShowTimeOrbEnded() {
    if (Instance) {
        ScreenSystem::ShowNoticeText(Localization::Get("@B_TimeOrbEnded"));
    }
}

void GameWorldScreen::UpdatePopulation() {
    if (Instance) {
        Instance->m_StatusBar->m_UpdatePopulationLabelNextFrame = true;
    }
}

void GameWorldScreen::UpdateBoosts() {
    m_BoostBar->UpdateAllBoostSlots();
}

void GameWorldScreen::UpdateMissionProgress() {
    m_MissionBar->UpdateMissionProgress();
}

void GameWorldScreen::UpdateVirtualCurrencyDisplay() {
    // A call during the animation is dropped here and not kept for later.
    if (!m_CurrentlyAnimating) {
        m_StatusBar->UpdateVirtualCurrencyDisplay();
    }
}

void GameWorldScreen::StartPlanetMusic() {
    // The climate is asked for after the delay: a new planet has none until its map is made.
    CallAfter(MUSIC_DELAY, [] {
        if (const auto track = PLANET_MUSIC.find(GameWorld::GetCurrentClimate());
            track != PLANET_MUSIC.end()) {
            Audio::PlayMusic(track->second);
        }
    });
}

// Sets only the target and the speed; Fade does the moving in later frames. A request made while
// the screen is inactive is lost. As m_UIEnabled begins as false, the HUD fades out until a call
// enables it.
void GameWorldScreen::EnableUI(bool bEnable, bool bFast) {
    if (Instance && Instance->Object()->IsActiveInHierarchy()) {
        Instance->m_UIEnabled = bEnable;
        Instance->m_EnableFadeTime = bFast ? FAST_FADE_SPEED : SLOW_FADE_SPEED;
    }
}

// Each frame moves the opacity by at most speed times frame time and stops at the target. At the
// fast speed a frame of 0.02 s gives a step of 5 * 0.02 = 0.1, so a full fade takes about ten
// frames. It starts from the present opacity, so a fade reversed halfway turns round without a
// jump.
void GameWorldScreen::Fade() {
    QQuickItem* panel = m_MainPanel->Item();
    panel->setOpacity(MoveTowards(static_cast<float>(panel->opacity()), m_UIEnabled ? 1 : 0,
                                  m_EnableFadeTime * FrameClock::Delta()));
}

// Switches the roots and leaves the opacity alone, so the HUD comes back with whatever value Fade
// has reached by then.
void GameWorldScreen::ShowUI(bool show) {
    if (Object()->IsActiveInHierarchy()) {
        for (SceneObject* root : m_Roots) {
            root->SetActive(show);
        }
    }
}

void GameWorldScreen::HintWayToSpace() {
    // On the first planet the guide leads the way; a player who has come back from one looks for the way out.
    if (!Instance || Instance->m_HasHintedWayToSpace ||
        SaveGame::saveGame->playerData->m_CompletedPlanets < 1) {
        return;
    }
    // An empty note does not use up the visit's one hint, because the flag is set only when
    // something is shown.
    if (const QString note = PlanetUnlocks::WayToSpaceNote(); !note.isEmpty()) {
        Instance->m_HasHintedWayToSpace = true;
        ScreenSystem::ShowNoticeText(note);
    }
}

void GameWorldScreen::ShowBackToSpaceButton(bool show) {
    ShowPart(&GameWorldScreen::m_SpaceButtonWidget, show);
}

void GameWorldScreen::ShowIAPButton(bool show) {
    ShowPart(&GameWorldScreen::m_ShopButton, show);
    ShowPart(&GameWorldScreen::m_VirtualCurrencyContainer, show);
}

bool GameWorldScreen::IsIAPButtonShown() {
    // Asks for the button's own switch and not its parents', so the answer stays true while the
    // HUD around it is hidden.
    return Instance && Instance->m_ShopButton->IsActiveSelf();
}

void GameWorldScreen::ShowTimeOrbButton(bool show) {
    ShowPart(&GameWorldScreen::m_TimeOrbContainer, show);
}

void GameWorldScreen::ShowAdButton(bool show) {
    ShowPart(&GameWorldScreen::m_WatchAdContainer, show);
}

void GameWorldScreen::ShowInventoryButton(bool show) {
    if (Instance) {
        Instance->m_InventoryButton->SetInteractable(show);
        // A locked control tells when it opens.
        MenuText::Speak(Instance->m_InventoryButton,
                        Localization::Get(show ? "@A_Hud_Cargo" : "@A_Hud_CargoLocked"));
    }
}

void GameWorldScreen::ShowCashDisplayHighlight(bool show) {
    ShowPart(&GameWorldScreen::m_CashTutorialGlow, show);
}

void GameWorldScreen::ShowColonistsDisplayHighlight(bool show) {
    ShowPart(&GameWorldScreen::m_ColonistsTutorialGlow, show);
}

void GameWorldScreen::ShowBottomBarHighlight(bool show) {
    ShowPart(&GameWorldScreen::m_BottomBarTutorialGlow, show);
}

void GameWorldScreen::ShowIAPContainerHighlight(bool show) {
    ShowPart(&GameWorldScreen::m_IAPContainerTutorialGlow, show);
}

void GameWorldScreen::UpdateAdOfferCountdown(float val) {
    if (Instance) {
        Instance->m_WatchAdCountdownBar->SetValue(val);
    }
}

void GameWorldScreen::PlayTimeOrbActivationAnimation() {
    if (Instance) {
        Instance->m_OrbPanel->Play();
    }
}

QPointF GameWorldScreen::GetEnergyCellSpritePositon() {
    // Without a screen this and the two getters below give (0, 0), which a caller can't tell from
    // a real position at the scene's origin.
    return Instance ? CentreOf(Instance->m_EnergyCellSprite) : QPointF();
}

QPointF GameWorldScreen::GetInventorySpritePositon() {
    return Instance ? CentreOf(Instance->m_InventoryButton) : QPointF();
}

QPointF GameWorldScreen::GetCashSpritePositon() {
    return Instance ? CentreOf(Instance->m_CashSprite) : QPointF();
}

void GameWorldScreen::ShowBuildingDestructionPopUp(LandscapeTile* tile) {
    if (!Instance) {
        return;
    }
    SceneRef<DestructionPopup>& popup = Instance->m_DestructionPopup;
    // The popup is built on first need and kept in the reference; later calls only give it the new
    // tile through Init.
    if (!popup) {
        popup = Scene::Instantiate<DestructionPopup>("UIElements/DestructionPopup",
                                                     ScreenSystem::Instance->m_OverlayUI);
    }
    popup->Init(tile);
}

void GameWorldScreen::RemoveBuildingDestructionPopup() {
    if (Instance && Instance->m_DestructionPopup) {
        Instance->m_DestructionPopup->Close();
    }
}

void GameWorldScreen::ClaimRewards() {
    GameWorld* world = GameWorld::Instance;
    if (!Instance || !world || m_ClaimingRewards) {
        return;
    }
    // Set before any other step, so a repeated call ends at the guard above while the sequence
    // runs.
    m_ClaimingRewards = true;
    BottomMenu::Show(false);
    // The planet must have a main base on a tile: its position aims the camera and its attach
    // point carries the award.
    LandscapeTile* base = GameWorld::GetMainBase()->m_LandscapeTile;
    world->CenterCameraOnTile(base->xPos, base->yPos, false);
    world->DeselectTile(true);
    world->OnCompletingMission();
    EnableUI(false, false);
    ScreenSystem::EnableAllUserInput(false);

    // HandleSystemKey uses this reference to skip the sequence, and RemoveClaimAwardObject uses it
    // to end the object's life.
    Instance->m_AwardObject = Scene::Instantiate<MissionEndAward>("Misc/MissionEndAwards");
    if (Instance->m_AwardObject) {
        Instance->m_AwardObject->Init(base->GetPivotAttachPoint());
    }
}

void GameWorldScreen::RemoveClaimAwardObject() {
    if (Instance && Instance->m_AwardObject) {
        Instance->m_AwardObject->Object()->Destroy();
    }
}

void GameWorldScreen::GoBackToSpace() {
    // The reason doubles as a guard: a second press during the fade starts neither another fade
    // nor another departure.
    if (m_ReasonToLeave == GameWorld::ELeaveReason::BackToSpace) {
        return;
    }
    m_ReasonToLeave = GameWorld::ELeaveReason::BackToSpace;
    ScreenSystem::FadeToBlack();
    // Only the departure waits for the black screen. The menu and the tutorial calls below run at
    // once, while the fade is still going on.
    CallAfter(LEAVE_DELAY, [] { GameManager::Instance->LeavePlanet(); });
    BottomMenu::Show(false);
    BottomMenu::DisableCompletely();
    TutorialSystem::OnPlanet_BackToSpace();
}

// Nothing waits in here, whatever the name says. The reason must be set before the switch of
// screens, because Close hands it to DeleteWorld.
void GameWorldScreen::AbandonPlanetAfterDelay() {
    ScreenSystem::CloseAllOpenWindows();
    GameSettings::SaveSettings();
    m_ReasonToLeave = GameWorld::ELeaveReason::AbandonPlanet;
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::SpaceMap);
}

void GameWorldScreen::ToggleSettingsMenu() {
    ScreenSystem::ShowWindow(GameWindow::WindowId::Settings, true, true);
}

void GameWorldScreen::OpenInventoryWindow() {
    ScreenSystem::ShowWindow(GameWindow::WindowId::Cargo, true, true);
}

void GameWorldScreen::ShowTimeOrbWindow() {
    ScreenSystem::ShowWindow(GameWindow::WindowId::TimeOrb, true, true);
}

void GameWorldScreen::OnIAPButton() {
    OpenShop(WindowShop::EnergyCellsPage);
}

void GameWorldScreen::OnShopButton() {
    OpenShop(WindowShop::BoostersPage);
    // Opening the shop this way also puts the advert offer away; OnIAPButton leaves it showing.
    ShowAdButton(false);
}

void GameWorldScreen::OnWatchAd() {
    // The click is logged before the check, so it counts even when no advert is available and no
    // window opens.
    GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::AdBannerClicked);
    if (AdSystem::IsAdAvailable(true)) {
        ScreenSystem::ShowWindow(GameWindow::WindowId::AdOffer, true, true);
    }
}

void GameWorldScreen::ShowMissionProgress() {
    BottomMenu::Show(true);
    BottomMenu::Instance->ShowMissionProgress();
}

void GameWorldScreen::OnTutorialEvent(const QString& eventName,
                                      const QList<GamePlayEventParameter>& parameters) {
    using PlanetUnlocks::Element;
    using PlanetUnlocks::Grant;

    // An event without parameters means on; otherwise only the value 1 does, so 0 and 2 both
    // switch off. Just the first three reactions look at it.
    const bool isOn = parameters.isEmpty() || parameters.first().IntValue == 1;
    // The delayed lambda copies the function pointer, since this call's arguments are gone when it
    // runs.
    const auto highlightBriefly = [this](void (*highlight)(bool), bool show) {
        highlight(show);
        CallAfter(HIGHLIGHT_DURATION, [highlight] { highlight(false); });
    };
    const auto mark = [](void (GameWorld::*placeTarget)()) {
        if (GameWorld* world = GameWorld::Instance) {
            (world->*placeTarget)();
        }
    };
    // Built afresh for each event, because some entries refer to isOn and the helpers above. These
    // references hold, as the chosen reaction runs before the method returns. The last two entries
    // change only the HUD and grant nothing.
    const std::map<QString, std::function<void()>> reactions = {
        {"HighlightIncome", [&] { ShowCashDisplayHighlight(isOn); }},
        {"HighlightColonists", [&] { ShowColonistsDisplayHighlight(isOn); }},
        {"HighlightIAPButton", [&] { highlightBriefly(&ShowIAPContainerHighlight, isOn); }},
        {"HighlightMissionGoals", [&] { highlightBriefly(&ShowBottomBarHighlight, true); }},
        {"CloseBottomMenu",
         [] {
             BottomMenu::Show(false);
             ScreenSystem::CloseAllOpenWindows();
         }},
        {"MarkOreStorageBuilding", [&] { mark(&GameWorld::UpdateTutorialHelperForOreStorageBuilding); }},
        {"MarkFreeOreRegion", [&] { mark(&GameWorld::UpdateTutorialHelperForOreRegion); }},
        {"FindUnexploredRegion", [&] { mark(&GameWorld::UpdateTutorialHelperForUnexploredRegion); }},
        {"SafetyUnlockFactory", [] { Grant(EBuildingType::Factory); }},
        {"UnlockOreExtractor", [] { Grant(EBuildingType::OreExtractor); }},
        {"UnlockBuildingConnections", [] { Grant(Element::BuildingConnections); }},
        {"Complete_FirstTutorialMission", [] { Grant(Element::FirstTutorialMission); }},
        {"ShowIAPButton", [] { ShowIAPButton(true); }},
        {"ShowInventoryButton", [] { ShowInventoryButton(true); }},
    };
    // A name without an entry is ignored.
    if (const auto reaction = reactions.find(eventName); reaction != reactions.end()) {
        reaction->second();
    }
}
