// Starting, continuing and leaving planets.

#include <QElapsedTimer>

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/AdSystem.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/popups/RegionInfoDisplay.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "platform/text/Log.h"
#include "progression/skills/SkillSystem.h"
#include "space/ship/ColonyShipManager.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

using ESkillID = SkillSystem::ESkillID;

const Log LOG("Load&Save");

constexpr quint32 STARTING_MONEY = 1500;
constexpr float HUD_DELAY_AFTER_LOADING = 1.5F;
// These three are in seconds. The waits are lower bounds: ResetAdOfferTimer draws up to half as
// much again.
constexpr float m_InitialAdOfferWaitTime = 90;
constexpr float m_WaitTimeAfterAd = 300;
constexpr float m_AdOfferDuration = 30;

}  // namespace

void GameManager::SetActivePlanetID(const QString& planetID) {
    m_ActivePlanetID = planetID;
}

void GameManager::StartOrContinuePlanet() {
    SaveGame& save = *SaveGame::saveGame;
    // The planet in the player's record goes before one set earlier through SetActivePlanetID,
    // which counts only when the record names none.
    if (!save.playerData->m_CurrentPlanetID.isEmpty()) {
        SetActivePlanetID(save.playerData->m_CurrentPlanetID);
    }
    // Asked before the selection, so that the choice below rests on the saves as they were found.
    const bool hasSave = save.HasActivePlanetSave(m_ActivePlanetID);
    LOG.Info(hasSave ? "Loading Game" : "Starting Brand New Planet");
    save.SelectActivePlanetSave(m_ActivePlanetID);
    if (hasSave) {
        StartTask(LoadGameStaggered());
    } else {
        GameWorld::Instance->CreateNewPlanet();
    }
    ResetAdOfferTimer(m_InitialAdOfferWaitTime);
}

// Spreads the loading over frames. The world can vanish during any of the waits, so it is held by
// a QPointer, which turns null then, and is tested again after them.
Task GameManager::LoadGameStaggered() {
    QElapsedTimer stopwatch;
    stopwatch.start();
    const QPointer<GameWorld> world = GameWorld::Instance;
    // While this is set, no cloud backup is made and a loss of focus does not save.
    IsLoading = true;
    co_await NextFrame();
    co_await NextFrame();
    if (world) {
        world->StartLoading();
    }
    // Gives the world at least one frame after StartLoading, and also ends if the world is gone,
    // which could never report that it finished.
    do {
        co_await NextFrame();
    } while (world && !world->FinishedLoading());
    // Cleared before the check below; otherwise a world that removed itself would leave the game
    // loading for good, without backups.
    IsLoading = false;

    // A world whose save is broken removes itself.
    if (!world || world != GameWorld::Instance) {
        co_return;
    }
    GameWorldScreen::UpdateMoney();
    GameWorldScreen::UpdatePopulation();
    if (GameWorldScreen::Instance) {
        GameWorldScreen::Instance->ShowUI(true);
    }
    LOG.Info(QString("TOTAL Loading took %1 seconds").arg(static_cast<double>(stopwatch.elapsed()) / 1000));
    if (SceneObject* interface = ScreenSystem::GetUIRoot()) {
        interface->Broadcast("OnGameWasLoaded");
    }
    LOG.Info("GameWorld loading finished");
    CallAfter(HUD_DELAY_AFTER_LOADING, [] { GameWorldScreen::EnableUI(true, false); });
}

void GameManager::IntroSequenceDone() {
    SaveGame_Full();
    GameWorldScreen::UpdateMoney();
    TutorialSystem::OnPlanet_Landed(m_ActivePlanetID);
    Pellarin::SendGamePlayEvent("Planet Landed", m_ActivePlanetID);
    GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::PlanetStarted);
}

void GameManager::LeavePlanet() {
    if (SaveGame::saveGame->playerData->m_CurrentPlanetID.isEmpty()) {
        return;
    }
    RegionInfoDisplay::ShowStickers(nullptr, true);
    ScreenSystem::ShowBottomMenu(false);
    ScreenSystem::ShowWindow(GameWindow::WindowId::Settings, false, false);
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::SpaceMap);
}

// The ID is taken by value, so a caller may pass m_CurrentPlanetID itself although it is cleared
// here.
void GameManager::DeletePlanetSaveGameSecurely(QString planetID) {
    SaveGame::saveGame->DeleteActivePlanetSave(std::move(planetID));
    SaveGame::saveGame->playerData->m_CurrentPlanetID.clear();
    SavePlayerData();
}

int GameManager::GetLandingPodCount() {
    return ColonyShipManager::GetSelectedColonyShipData().m_LandingPods;
}

// More than a question: when all pods are taken, it deletes the saves of completed planets to free
// theirs. With 3 pods and 3 saves, one of them completed, 2 saves remain and the answer is true.
// While a pod is free, completed planets keep their saves.
bool GameManager::HasFreeLandingPods() {
    SaveGame& save = *SaveGame::saveGame;
    if (save.GetActivePlanetSavesCount() >= GetLandingPodCount()) {
        for (const QString& id : save.GetActivePlanetIDs()) {
            if (save.spaceMapData->IsPlanetCompleted(id)) {
                save.DeleteActivePlanetSave(id);
            }
        }
    }
    return save.GetActivePlanetSavesCount() < GetLandingPodCount();
}

quint32 GameManager::GetStartingMoney() {
    return STARTING_MONEY + RoundToInt<quint32>(SkillSystem::GetSkillEffectValue(ESkillID::StartingCash));
}

// Each skill's value is a factor, and only the parts above 1 are added up: 1.2 and 1.1 give 1.3,
// not the product 1.32.
float GameManager::GetGlobalTaxRateModifier() {
    return (SkillSystem::GetSkillEffectValue(ESkillID::HigherTaxIncome) - 1) +
           (SkillSystem::GetSkillEffectValue(ESkillID::ParagonCommercial) - 1) + 1;
}

// Once the player knows the shop, the HUD offers an advert now and then. The wait and the offer run while the
// colony is in view with nothing over it; an offer that nobody takes makes way for the next wait.
void GameManager::UpdateAdOffer() {
    const GameWorld* world = GameWorld::Instance;
    if (!world || !world->IsTicking() ||
        ScreenSystem::GetCurrentScreenID() != ScreenSystem::ScreenId::GameWorld ||
        ScreenSystem::IsAnyWindowOpen() || !GameWorldScreen::IsIAPButtonShown()) {
        return;
    }
    // Either an offer is showing and its own timer runs, or the wait for the next one does; the
    // two never run down together.
    if (m_IsOfferingAd) {
        m_AdOfferShowTimer -= FrameClock::Delta();
        if (m_AdOfferShowTimer <= 0) {
            ResetAdOfferTimer(m_InitialAdOfferWaitTime);
        } else {
            GameWorldScreen::UpdateAdOfferCountdown(GetRemainingAdOfferTimerNormalized());
        }
    } else if ((m_OfferNextAdTimer -= FrameClock::Delta()) <= 0 && OnlineServices::IsLoggedIn() &&
               AdSystem::IsAdAvailable(true)) {
        m_IsOfferingAd = true;
        m_AdOfferShowTimer = m_AdOfferDuration;
        GameWorldScreen::ShowAdButton(true);
        GameWorldScreen::UpdateAdOfferCountdown(1);
    }
}

// Ends the offer and sets the next wait, but never shortens a longer one: with 200 seconds left
// after a watched advert, starting a planet asks for 90 and the 200 stay. With 50 left, a new wait
// between 90 and 135 seconds is drawn.
void GameManager::ResetAdOfferTimer(float waitTime) {
    GameWorldScreen::ShowAdButton(false);
    if (!Instance) {
        return;
    }
    Instance->m_IsOfferingAd = false;
    if (waitTime > Instance->m_OfferNextAdTimer) {
        Instance->m_OfferNextAdTimer = Random::Range(waitTime, 1.5F * waitTime);
    }
}

void GameManager::OnWatchAd() {
    ResetAdOfferTimer(m_WaitTimeAfterAd);
}

// Falls from 1 to 0 as the offer runs out, so 15 of 30 seconds left give 0.5. Without an offer it
// is 0.
float GameManager::GetRemainingAdOfferTimerNormalized() {
    return Instance && Instance->m_IsOfferingAd ? Instance->m_AdOfferShowTimer / m_AdOfferDuration : 0;
}
