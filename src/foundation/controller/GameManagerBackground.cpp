// Going away and coming back: the quick save, and the notices that call the player back.

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "foundation/TimeCheatPrevention.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"
#include "platform/text/Localization.h"
#include "progression/missions/MissionGoals.h"
#include "progression/research/ResearchManager.h"

namespace {

constexpr const char* CHANNEL_ID = "channel_id";
constexpr int HOUR = 3600;
// With SERVER_TIME_WAIT this bounds the wait for the server's time: 4 waits of 0.5 seconds, 2
// seconds in all.
constexpr int SERVER_TIME_ATTEMPTS = 4;
constexpr float SERVER_TIME_WAIT = 0.5F;

/// The title's key is the text's, followed by "Header".
void AddNotification(int seconds, const QString& textKey) {
    LocalNotifications::Send({.title = Localization::Get(textKey + "Header"),
                              .text = Localization::Get(textKey),
                              .smallIcon = "small_icon",
                              .largeIcon = "large_icon",
                              .fireTime = Device::UtcNow().addSecs(seconds)},
                             CHANNEL_ID);
}

}  // namespace

// The waits that run from a stamp: a planet's trade port and its start, the shop's advert and the ship's
// flight since the game went away. Absences are the planet's own to settle, and the running research its
// manager's.
void GameManager::OnClockCorrected(const ClockCorrection& correction) {
    SaveGame& save = *SaveGame::saveGame;
    save.generalData->m_LastShopAdWatchedTimeStamp =
        correction.Corrected(save.generalData->m_LastShopAdWatchedTimeStamp);
    save.generalData->Save();
    save.spaceMapData->m_ShipTravelTimestamp = correction.Corrected(save.spaceMapData->m_ShipTravelTimestamp);
    save.spaceMapData->Save();
    for (const QString& id : save.GetActivePlanetIDs()) {
        // An ID whose save cannot be had is passed over, and the other planets are still
        // corrected.
        if (SaveGame::SActivePlanetSaveData* planet = save.GetActivePlanetSave(id)) {
            planet->dataLF.m_LastTradePortQuest = correction.Corrected(planet->dataLF.m_LastTradePortQuest);
            planet->dataULF.m_TimeStampPlanetStarted =
                correction.Corrected(planet->dataULF.m_TimeStampPlanetStarted);
            planet->dataLF.Save();
            planet->dataULF.Save();
        }
    }
    SavePreferencesSoon();
}

void GameManager::SetUpNotifications() {
    LocalNotifications::RegisterChannel({CHANNEL_ID, "Default Channel", "Generic notifications"});
    LocalNotifications::CancelAll();
}

// Losing focus while a planet loads does not count as going away: nothing is saved, planned or
// backed up then.
void GameManager::OnFocus(bool hasFocus) {
    MissionGoals::ApplicationFocusChanges(hasFocus);
    if (hasFocus) {
        StartTask(ComeBackFromBackground());
    } else if (!IsLoading) {
        GoAway();
    }
}

void GameManager::OnPause(bool paused) {
    MissionGoals::ApplicationFocusChanges(!paused);
    if (paused) {
        GoAway();
    } else {
        StartTask(ComeBackFromBackground());
    }
}

void GameManager::OnQuit() {
    QuickSave();
    BackUpBeforeLeaving();
}

// The backup comes last because it may hold the game up for as long as three seconds; by then the
// quick save and the notices are done.
void GameManager::GoAway() {
    QuickSave();
    ScheduleNotifications();
    BackUpBeforeLeaving();
}

void GameManager::ScheduleNotifications() {
    if (!Device::IsPhone()) {
        return;
    }
    // Pause and loss of focus can both lead here for one absence, so the notices planned before
    // are dropped first and none is sent twice.
    LocalNotifications::CancelAll();
    if (m_NotificationWhenDailyReward) {
        // Counted from now, with 22 hours between one reminder and the next; the first is due
        // after 23 * 3600 = 82800 seconds.
        for (const int hours : {23, 45, 67}) {
            AddNotification(hours * HOUR, "@G_NotificationFreeGiftAvailable");
        }
    }
    if (m_NotificationWhenProductionStopped && SaveGame::saveGame->GetActivePlanetSavesCount() > 0) {
        AddNotification(GetMaxCatchUpTimeInSecs(), "@G_NotificationPlanetNeedsAttention");
    }
    // Without research still to run there is no moment to announce, so a remaining time of 0 or
    // less plans nothing.
    if (const int seconds = ResearchManager::GetActiveTaskRemainingTime();
        m_NotificationWhenResearchIsDone && seconds > 0) {
        AddNotification(seconds, "@G_NotificationResearchCompleted");
    }
}

Task GameManager::ComeBackFromBackground() {
    // Done before the check below, so that a second call clears the notices as well.
    LocalNotifications::CancelAll();
    // Focus and resume both lead here.
    if (std::exchange(m_IsRecovering, true)) {
        co_return;
    }
    co_await NextFrame();
    // Ends at once if the server's time is known, and after the last attempt the game goes on
    // without it.
    for (int attempt = 0; attempt < SERVER_TIME_ATTEMPTS && !TimeCheatPrevention::HasServerTime();
         ++attempt) {
        co_await Seconds(SERVER_TIME_WAIT);
    }
    // Read after the wait, so that the server's time, if it came, is already there.
    if (ResearchManager::instance) {
        ResearchManager::instance->QuickLoadActiveResearchTaskProgress();
    }
    // While this stays set, later returns are ignored, so each path past the exchange must reach
    // this line.
    m_IsRecovering = false;
}
