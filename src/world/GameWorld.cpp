/*
 * Runs the life and time of the planet being played: creating and leaving it, focus changes,
 * catching up after an absence, and the production tick. Each frame does nothing while loading or
 * out of focus, works only on the catch-up while m_NeedToCatchup is set, and otherwise advances
 * the live planet. ProcessUpdate applies pending changes, then runs the timers, then at most one
 * tick. A tick goes from production through taxes and housing to work and storage, so its steps
 * depend on their order.
 */
#include "world/GameWorld.h"

#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "foundation/clock/TimeStamp.h"
#include "foundation/types/BuildingKinds.h"
#include "online/GameAnalytics.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Scene.h"
#include "progression/missions/MissionGoals.h"
#include "progression/skills/ModifierEffectManager.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ScreenSystem.h"
#include "world/PlanetSave.h"
#include "world/boosts/ArtifactEffects.h"
#include "world/buildings/Housing.h"
#include "world/buildings/MainBase.h"
#include "world/buildings/ProcessingBuilding.h"
#include "world/buildings/Storage.h"
#include "world/economy/Workforce.h"

namespace {

constexpr float TIME_ORB_SPEED = 2;
constexpr float ARTIFACT_OF_TIME_SPEED = 1.5f;
constexpr float CLOUD_CHECK_INTERVAL = 3;

}  // namespace

GameWorld::GameWorld() : m_Workforce(std::make_unique<Workforce>(*this)) {}

// Defined here because the header only forward-declares the classes held by unique_ptr, which
// needs their full types to delete them.
GameWorld::~GameWorld() = default;

void GameWorld::CreateWorld() {
    if (!Instance) {
        Scene::Instantiate("GameWorld");
    }
}

void GameWorld::OnEnable() {
    Instance = this;
    m_HasFocus = true;
    TimeCheatPrevention::OnClockCorrected.Subscribe(this, &GameWorld::OnClockCorrected);
}

// The planet has ticked live on the clock as it was; what the clock then lacked is an absence that is paid
// now. One that was ahead is caught up as a stamp in the future, which counts as no time.
void GameWorld::OnClockCorrected(const ClockCorrection& correction) {
    SaveGame::PlanetData_LowFrequency* record = PlanetSave::LowFrequency();
    if (!record || !m_Ticking || m_NeedToCatchup || IsLoading() || m_IsCompletingMission ||
        IsCreatingPlanet()) {
        return;
    }
    // The time before the correction becomes the last save, so the catch-up covers the gap: a
    // clock put from 10:00 to 10:30 leaves half an hour to pay.
    record->m_LastSaveTimeStamp = time_stamp::Format(correction.m_Before);
    m_LoadingProgress = 0;
    m_NeedToCatchup = true;
}

void GameWorld::DeleteWorld(ELeaveReason reason) {
    GameWorld* world = Instance;
    if (!world) {
        return;
    }
    // Copied before the player's current planet is cleared below, since deleting the save still
    // needs the id.
    const QString planetID = GameManager::ActivePlanetID();
    world->m_Ticking = false;
    if (reason == ELeaveReason::MissionComplete) {
        world->RecordCompletedPlanet();
    } else if (reason == ELeaveReason::AbandonPlanet) {
        TutorialSystem::OnAbandonPlanet(planetID);
        Pellarin::SendGamePlayEvent("Abandon Planet", planetID);
        GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::PlanetAbandoned);
    }

    PlanetSave::Player().m_CurrentPlanetID.clear();
    GameManager::SavePlayerData();
    // Only going back to space keeps the planet; a completed or abandoned one loses its save.
    if (reason == ELeaveReason::BackToSpace) {
        world->QuickSavePlanet();
        KeyValueStore::Flush();
    } else {
        GameManager::DeletePlanetSaveGameSecurely(planetID);
    }

    // The object lives until the end of the frame, but its records may be gone: nothing of it must run again.
    Instance.clear();
    world->StopAllTasks();
    world->ForEachBuilding([](Building& building) { Tasks::StopAll(&building); });
    world->Object()->SetActive(false);
    world->Object()->Destroy();
}

void GameWorld::OnDestroy() {
    // A planet destroyed while its map is still being made is incomplete, so its save is removed.
    if (NewMapBuildingHandle.IsRunning() && SaveGame::saveGame) {
        GameManager::DeletePlanetSaveGameSecurely(GameManager::ActivePlanetID());
    }
    // A newer world may have registered itself already, and its pointer must stay.
    if (Instance == this) {
        Instance.clear();
    }
}

bool GameWorld::IsLoading() {
    return GameManager::IsLoading || (Instance && Instance->m_IsLoading);
}

void GameWorld::OnFocus(bool hasFocus) {
    m_HasFocus = hasFocus;
    if (!hasFocus) {
        // Stops only the task. The flag set on return makes OnFrame start a new one.
        CatchUpCoroutineHandle.Stop();
    } else if (PlanetSave::Player().m_CurrentPlanetID.isEmpty()) {
        // The game went away during the landing, and the new planet was thrown away.
        ScreenSystem::ShowLoadingWindow(true, true);
        m_Ticking = false;
        m_LoadingProgress = 1;
        if (GameWorldScreen::Instance) {
            GameWorldScreen::Instance->AbandonPlanetAfterDelay();
        }
    } else if (!m_IsCompletingMission && !IsCreatingPlanet()) {
        m_LoadingProgress = 0;
        m_NeedToCatchup = true;
    }
}

void GameWorld::OnFrame() {
    if (IsLoading() || !m_HasFocus) {
        return;
    }
    if (m_NeedToCatchup) {
        // One catch-up task runs at a time, and the return below keeps live ticks out until it has
        // cleared the flag.
        if (!CatchUpCoroutineHandle.IsRunning()) {
            CatchUpCoroutineHandle = StartTask(_CatchUpOfflineTime());
        }
        return;
    }
    if (m_Ticking) {
        // Written before the update, so a record flagged during ProcessUpdate waits for the next
        // frame.
        WriteFlaggedRecords();
        ProcessUpdate(FrameClock::Delta());
    }
    UpdateCloudCheck(FrameClock::Delta());
}

void GameWorld::UpdateCloudCheck(float deltaTime) {
    // An open window halts the countdown without resetting it, so it goes on afterwards from where
    // it stood.
    if (ScreenSystem::IsTutorialWindowOpen() || ScreenSystem::IsAnyWindowOpen() ||
        ScreenSystem::IsConfimartionWindowOpen()) {
        return;
    }
    if ((m_CloudCheckTimer -= deltaTime) <= 0) {
        m_CloudCheckTimer = CLOUD_CHECK_INTERVAL;
        GameManager::CheckForCloudBackup();
    }
}

float GameWorld::TickDurationModifier() const {
    // The two speeds multiply: together they give 2 * 1.5 = 3, which shortens the tick of 2 s to
    // 2/3 s.
    return (TimeOrbActive() ? TIME_ORB_SPEED : 1) *
           (ArtifactEffects::IsActive(EArtifactEffect::ArtifactOfTime) ? ARTIFACT_OF_TIME_SPEED : 1);
}

float GameWorld::GetTickProgressForUI() const {
    return m_NeedToCatchup ? 0 : m_TickTimer / TickDurationInSeconds();
}

void GameWorld::ActivateTimeOrb(int minutes) {
    if (!Instance) {
        return;
    }
    // A running orb is extended: 30 s left plus 2 minutes gives 150 s. The idle value of -1 is
    // raised to 0 first, so it takes nothing from the new time.
    Instance->m_OrbTimer = std::max(0.0f, Instance->m_OrbTimer) + static_cast<float>(minutes) * 60;
    Instance->OnTimeOrbToggled();
    PlanetSave::Unlocks().UnlockUIElement(SaveGame::UnlockData::EUIUnlocks::TimeOrbs);
    PlanetSave::Unlocks().Save();
    ++PlanetSave::Player().m_TimeBoostUsed;
    GameManager::SavePlayerData();
    GameWorldScreen::ShowTimeOrbButton(true);
}

// Everything that moves on the planet moves faster under the orb.
void GameWorld::OnTimeOrbToggled() {
    for (LandscapeTile* region : GetAllTiles()) {
        region->UpdateTileModel();
    }
}

void GameWorld::ProcessUpdate(float deltaTime) {
    ApplyChangedModifiers();
    if (m_RecalculateColonists) {
        CalculateColonistCapacity();
    }
    UpdateTimers(deltaTime);
    if ((m_TickTimer -= deltaTime) <= 0) {
        UpdateTick();
        // Adding the duration, not setting it, carries the overshoot on: at a tick of 2 s, a timer
        // at -0.02 continues from 1.98. After a very long frame the timer stays negative, and the
        // following calls run one tick each until it is positive again.
        m_TickTimer += TickDurationInSeconds();
    }
}

void GameWorld::UpdateTimers(float deltaTime) {
    // Written as a negation so that NaN is turned away too; infinity is caught by the second test.
    if (!(deltaTime > 0) || !std::isfinite(deltaTime)) {
        return;
    }
    // The list may grow meanwhile; newcomers wait for the next call.
    const float regionTime = deltaTime * TickDurationModifier();
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (qsizetype index = 0, count = m_TilesSubscribedToUpdate.size(); index < count; ++index) {
        // Regions run on scaled time, while the boosts, the main base and the orb below count
        // plain seconds. Under the orb alone, a step of 0.1 s is 0.2 s for a region.
        m_TilesSubscribedToUpdate.at(index)->UpdateTileTimers(regionTime);
    }
    // Removals wait until the loop is over, because it runs to a count taken beforehand and a
    // shorter list would put the index past the end.
    while (!m_UnsubscribeFromUpdate.isEmpty()) {
        m_TilesSubscribedToUpdate.removeOne(m_UnsubscribeFromUpdate.takeLast());
    }

    UpdateActiveBuildingBoosts(deltaTime);
    if (m_MainBase) {
        m_MainBase->UpdateTimers(deltaTime);
    }
    // An orb that has run out fails the first test, so the end is handled once, in the call that
    // takes the timer to 0 or below.
    if (TimeOrbActive() && (m_OrbTimer -= deltaTime) <= 0) {
        OnTimeOrbToggled();
        // The planet slows down at once, so the player hears of it then.
        if (!m_NeedToCatchup) {
            GameWorldScreen::ShowTimeOrbEnded();
        }
    }
}

namespace {

/// The kinds that take a step of their own in the tick, in their records' order.
const QList<EBuildingType>& TickOrder() {
    // Built on the first call and kept. Kinds with a tickOrder of 0 are left out, and the stable
    // sort keeps kinds with equal numbers in the table's order.
    static const QList<EBuildingType> ORDER = [] {
        QList<const BuildingKind*> stepped;
        for (const auto& entry : BuildingKinds().Entries()) {
            if (entry.row.tickOrder > 0) {
                stepped.append(&entry.row);
            }
        }
        std::ranges::stable_sort(stepped, {}, &BuildingKind::tickOrder);
        QList<EBuildingType> kinds;
        for (const BuildingKind* kind : stepped) {
            kinds.append(kind->kind);
        }
        return kinds;
    }();
    return ORDER;
}

}  // namespace

// The order matters: what is made early in a tick can be used later in the same tick.
void GameWorld::UpdateTick() {
    ApplyChangedModifiers();
    // Both tallies are only added to during the tick, so they must be emptied before the first
    // building runs.
    m_ProducedLastTick.fill(0);
    m_CollectedCashProductionThisTick = 0;
    for (const EBuildingType type : TickOrder()) {
        TickBuildingsOfType(type);
    }
    CollectTaxes();
    if (m_MainBase) {
        m_MainBase->UpdateTick();
    }
    // Housing follows production, so food made in this tick can be eaten in it, and precedes the
    // assignment, so new arrivals can get work at once.
    TickHousing();
    AssignUnemployedWorkers();
    TickStorages();
    // A second pass, made when production, meals and storage are done, so that each status
    // reflects the tick's outcome and not a state halfway through. The cast skips kinds that are
    // not processing buildings.
    for (const EBuildingType type : TickOrder()) {
        for (Building* building : GetBuildingsOfType(type)) {
            if (auto* processing = qobject_cast<ProcessingBuilding*>(building)) {
                processing->UpdateProductionStatus();
            }
        }
    }
    UpdateCommercialCenterTask();
    m_TroublesMayHaveChanged = true;
    // While an absence is replayed, the mission and the stock are not reported tick by tick.
    if (!m_NeedToCatchup) {
        WatchMission();
        ReportProductsInStorage();
    }
}

void GameWorld::ApplyChangedModifiers() {
    // The exchange stores the current revision and answers the one seen last, so the buildings are
    // visited once per change and other calls cost only a comparison.
    if (std::exchange(m_ModifierRevision, ModifierEffectManager::Revision()) ==
        ModifierEffectManager::Revision()) {
        return;
    }
    ForEachBuilding([](Building& building) {
        if (!building.IsUnderConstruction()) {
            building.UpdateWorkerCapacity();
            building.TileModifierEffectsChanged();
        }
    });
}

void GameWorld::TickBuildingsOfType(EBuildingType type) {
    for (Building* building : GetBuildingsOfType(type)) {
        building->UpdateTick();
    }
}

void GameWorld::TickHousing() {
    // Worked out once before any house eats, so all houses are fed by the same figure.
    const float foodPerColonist = Housing::GetColonyFoodPerColonist(*this);
    quint32 departures = 0;
    ForEachBuildingRunBy(EBehaviour::Housing, [&](Building& house) {
        // A house that answers true counts as one departure: three such houses make
        // RemoveColonists(3).
        departures += static_cast<Housing&>(house).FeedExistingColonists(foodPerColonist) ? 1 : 0;
    });
    RemoveColonists(departures);

    // Taken after the departures are booked, so the growth rate is worked out for the colony as
    // the meal left it. Arrivals are likewise summed first and added in one go.
    const float growthRate = Housing::GetColonyGrowthRate(*this);
    quint32 arrivals = 0;
    ForEachBuildingRunBy(EBehaviour::Housing, [&](Building& house) {
        arrivals += static_cast<Housing&>(house).SpawnNewColonists(growthRate);
    });
    AddColonists(arrivals);
}

void GameWorld::TickStorages() {
    ForEachBuildingRunBy(EBehaviour::Storage, [](Building& storage) {
        // A storage makes nothing, so of the usual step only the status is left.
        storage.UpdateErrorState();
        // Comes after the status, so UpdateErrorState still judges the storage as production and
        // the meals left it.
        static_cast<Storage&>(storage).DiscardOverhead();
    });
}
