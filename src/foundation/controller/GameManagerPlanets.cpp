// Starting, continuing and leaving planets.

#include <QElapsedTimer>

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/GameAnalytics.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/popups/RegionInfoDisplay.h"
#include "platform/scene/Maths.h"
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

}  // namespace

void GameManager::SetActivePlanetID(const QString& planetID) {
    m_ActivePlanetID = planetID;
}

void GameManager::StartOrContinuePlanet() {
    SaveGame& save = *SaveGame::saveGame;
    if (!save.playerData->m_CurrentPlanetID.isEmpty()) {
        SetActivePlanetID(save.playerData->m_CurrentPlanetID);
    }
    const bool hasSave = save.HasActivePlanetSave(m_ActivePlanetID);
    LOG.Info(hasSave ? "Loading Game" : "Starting Brand New Planet");
    save.SelectActivePlanetSave(m_ActivePlanetID);
    if (hasSave) {
        StartTask(LoadGameStaggered());
    } else {
        GameWorld::Instance->CreateNewPlanet();
    }
}

Task GameManager::LoadGameStaggered() {
    QElapsedTimer stopwatch;
    stopwatch.start();
    const QPointer<GameWorld> world = GameWorld::Instance;
    IsLoading = true;
    co_await NextFrame();
    co_await NextFrame();
    if (world) {
        world->StartLoading();
    }
    do {
        co_await NextFrame();
    } while (world && !world->FinishedLoading());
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

void GameManager::DeletePlanetSaveGameSecurely(QString planetID) {
    SaveGame::saveGame->DeleteActivePlanetSave(std::move(planetID));
    SaveGame::saveGame->playerData->m_CurrentPlanetID.clear();
    SavePlayerData();
}

int GameManager::GetLandingPodCount() {
    return ColonyShipManager::GetSelectedColonyShipData().m_LandingPods;
}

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

float GameManager::GetGlobalTaxRateModifier() {
    return (SkillSystem::GetSkillEffectValue(ESkillID::HigherTaxIncome) - 1) +
           (SkillSystem::GetSkillEffectValue(ESkillID::ParagonCommercial) - 1) + 1;
}
