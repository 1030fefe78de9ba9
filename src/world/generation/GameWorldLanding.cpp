#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/text/Localization.h"
#include "progression/missions/MissionGoals.h"
#include "tutorials/Pellarin.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/MainBase.h"
#include "world/generation/PlanetGenerator.h"
#include "world/regions/HexGrid.h"
#include "world/view/PlanetView.h"

namespace {

/// The first planet is a lesson: money is not to be what holds it up.
constexpr quint32 FIRST_PLANET_MONEY = 100000;
constexpr float GENERATION_PROGRESS = 0.15f;
constexpr float PRELOAD_PROGRESS = 0.045f;

// The landing, in seconds.
constexpr float WAIT_BEFORE_DESCENT = 1;
constexpr float DESCENT_TO_FOG = 1;
constexpr float CENTER_FOG_FADE = 2.5f;
constexpr float CENTER_TO_RING = 0.5f;
constexpr float RING_FOG_FADE = 1.5f;
constexpr float RING_TO_TOUCHDOWN = 1.1f;
constexpr float TOUCHDOWN = 0.7f;
constexpr float SETTLING = 3;

constexpr float CENTER_FOG_SPREAD = HexGrid::sTileWidth * 1.75f;
/// Too small to see: the ring's fog is faded afterwards.
constexpr float NO_FOG_SPREAD = 0.001f;

/// Keeps touches and the screen reader's moves away for as long as it lives, also when the landing is cut
/// short. The reader's voice goes on, so that a listener hears how the landing goes.
class LandingLock {
public:
    LandingLock() { Hold(true); }
    ~LandingLock() { Hold(false); }
    Q_DISABLE_COPY_MOVE(LandingLock)

private:
    static void Hold(bool hold) {
        GameWorld::AllowUserInput(!hold);
        // The loading window leaves the reader paused for the landing to take over.
        if (hold) {
            Ormlyn_AccessibilityManager::PauseAccessibility(false, false);
        }
        Ormlyn_AccessibilityManager::BlockInput(hold, false);
    }
};

}  // namespace

void GameWorld::CreateNewPlanet() {
    NewMapBuildingHandle = StartTask(_GeneratePlanetMap());
}

bool GameWorld::IsLandingSequenceActive() {
    return Instance && Instance->LandingSequenceHandle.IsRunning();
}

bool GameWorld::IsCreatingPlanet() const {
    return !m_Ticking && (NewMapBuildingHandle.IsRunning() || LandingSequenceHandle.IsRunning());
}

void GameWorld::StartNewPlanetRecords(EPlanetClimate climate) {
    SaveGame::PlanetData_UltraLowFrequency& planet = *PlanetSave::UltraLowFrequency();
    planet.DeleteAll();
    PlanetSave::LowFrequency()->DeleteAllData();
    PlanetSave::HighFrequency()->DeleteAll();
    planet.m_Climate = climate;
    planet.m_TimeStampPlanetStarted = TimeCheatPrevention::GetTimeStamp();
    if (PlanetSave::Player().m_LastLevelUpTimeStamp.isEmpty()) {
        PlanetSave::Player().m_LastLevelUpTimeStamp = planet.m_TimeStampPlanetStarted;
    }
    AddMoney(GameManager::ActivePlanetID() == "FirstPlanetSector1" ? FIRST_PLANET_MONEY
                                                                   : GameManager::GetStartingMoney());
}

Task GameWorld::_GeneratePlanetMap() {
    if (!sPlanetGenerationParams) {
        // The game was killed during a landing: it knows the planet's id and nothing else.
        co_await NextFrame();
        AbandonBrokenPlanet("No planet generation parameters set.");
        co_return;
    }
    const PlanetGenerationParams params = *sPlanetGenerationParams;
    m_LoadingProgress = 0;
    m_NeedToCatchup = false;
    StartNewPlanetRecords(params.m_Climate);
    PrepareMap();
    PlanetGenerator(*this, params).Generate();
    IncreaseLoadingProgress(GENERATION_PROGRESS);
    co_await NextFrame();

    // The models that the landing will show are built now, so that it does not stall.
    for (int ring = 0; m_View && ring <= 2; ++ring) {
        for (const LandscapeTile* region : GetRingAroundTile(m_CenterX, m_CenterY, ring, false)) {
            m_View->PreloadTileModel(*region);
            IncreaseLoadingProgress(PRELOAD_PROGRESS);
            co_await NextFrame();
        }
    }
    IncreaseLoadingProgress(1);
    Pellarin::StartOrResumeTutorials();
    ScreenSystem::ShowLoadingWindow(false);
    LandingSequenceHandle = StartTask(_LandingSequenceRoutine());
}

Task GameWorld::_LandingSequenceRoutine() {
    m_MissionGoals = std::make_unique<MissionGoals>(
        MissionGoals::CreateMissionGoals(sMissionTasks, sMissionRewards, true));
    MissionGoalsSanityCheck();
    co_await LandMainBase();

    GameWorldScreen::EnableUI(true, false);
    FinishMapBuilding();
    PlanetSave::Player().m_CurrentPlanetID = GameManager::ActivePlanetID();
    m_Ticking = true;
    GameManager::IntroSequenceDone();
    UpdateTutorialHelperForUnexploredRegion();
    // A listening player hears that the landing is over, and where: on the base, from which the arrows
    // lead over the planet.
    if (m_View && Ormlyn_AccessibilityManager::IsActive()) {
        m_View->ReadRegion(*GetCenterTile());
    }
}

Task GameWorld::LandMainBase() {
    const LandingLock lock;
    LandscapeTile* center = GetCenterTile();
    const QList<LandscapeTile*> ring = GetDirectNeighbors(m_CenterX, m_CenterY);
    Ormlyn_AccessibilityManager::SayInTurn(Localization::Get("@A_LandingDescent"));
    co_await Seconds(WAIT_BEFORE_DESCENT);

    PlaySound("spaceship_landing");
    center->ForceEmptyTile();
    if (m_View) {
        m_View->StartLanding();
    }
    co_await Seconds(DESCENT_TO_FOG);

    ExploreTile(center, true, CENTER_FOG_FADE, CENTER_FOG_SPREAD);
    co_await Seconds(CENTER_TO_RING);
    for (LandscapeTile* region : ring) {
        ExploreTile(region, true, 0, NO_FOG_SPREAD);
        co_await NextFrame();
    }
    for (const LandscapeTile* region : ring) {
        region->FadeFog(RING_FOG_FADE, 0);
        co_await NextFrame();
    }
    co_await Seconds(RING_TO_TOUCHDOWN);

    if (m_View) {
        m_View->TouchDown();
    }
    Ormlyn_AccessibilityManager::SayInTurn(Localization::Get("@A_LandingTouchdown"));
    co_await Seconds(TOUCHDOWN);
    center->MakeMainBase(m_MainBase);
    co_await Seconds(SETTLING);
}
