/*
 * Makes up for the time in which the planet did not run. The absence is first booked as ticks in
 * the low-frequency record, then the ticks are replayed one by one through UpdateTimers and
 * UpdateTick, and the growth of the accounts is kept as the money earned offline. Long replays
 * give a frame back after each batch so that the loading bar can move. FinishCatchUp ends every
 * path that has a record to work on, and until it has run SaveCounters leaves the time stamp
 * alone.
 */
#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "online/OnlineServices.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/scene/Maths.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/boosts/BoostManagement.h"

namespace {

constexpr Log LOG("Idle Catchup");

constexpr float WAIT_FOR_TRUSTED_TIME = 0.5f;
/// Up to this many ticks are replayed at once, without the loading overlay.
constexpr quint32 QUICK_TICKS = 29;
constexpr quint32 MOST_TICKS_PER_FRAME = 500;
/// A replay of fewer ticks is spread over about ten frames, so that the bar is seen to move.
constexpr quint32 SHORT_REPLAY = 1500;
constexpr float START_PROGRESS = 0.1f;
constexpr float REPLAY_PROGRESS = 0.3f;
constexpr double WELCOME_BACK_AFTER = 900;

// The absence must be longer than 900 seconds, which is 15 minutes, and the earnings text longer
// than two characters. The online test comes last and is reached only when the others hold.
bool IsWorthAWelcome(double secondsAway, const QString& earnings) {
    return secondsAway > WELCOME_BACK_AFTER && earnings.size() > 2 &&
           PlanetSave::Unlocks().IsUIElementUnlocked(SaveGame::UnlockData::EUIUnlocks::IAPButton) &&
           OnlineServices::AreWeOnline();
}

}  // namespace

// A modifier of 0 gives 1, the normal rate; a modifier of 100 gives 2, twice as many ticks for the
// same absence.
float GameWorld::GetIdleTickRate() {
    return (100 + BoostManagement::GetFlatModifier(EModifierBoostEffect::OfflineProduction)) / 100;
}

Task GameWorld::_CatchUpOfflineTime() {
    if (!PlanetSave::LowFrequency()) {
        co_return;
    }
    // The wait happens once and its outcome is not checked: the ticks are booked afterwards with
    // whatever time is then at hand.
    if (TimeCheatPrevention::IsUsingLocalDeviceTime()) {
        co_await Seconds(WAIT_FOR_TRUSTED_TIME);
    }
    const double secondsAway = BookMissedTicks();
    const quint32 ticksDue = PlanetSave::LowFrequency()->m_RemainingTicksToCatchUp;
    // An open loading window rules out quick mode even with no ticks due, because the long way is
    // the one that fills the bar and closes the window.
    const bool quickMode = ticksDue <= QUICK_TICKS && !ScreenSystem::IsLoadingWindowOpen();
    if (quickMode && ticksDue == 0) {
        // The absence was too short to round up to a tick, but the timers still move on by its
        // seconds.
        UpdateTimers(static_cast<float>(secondsAway));
        FinishCatchUp();
        co_return;
    }
    if (!quickMode) {
        if (!ScreenSystem::IsLoadingWindowOpen()) {
            ScreenSystem::ShowLoadingWindow(true, true);
        }
        IncreaseLoadingProgress(START_PROGRESS);
        co_await NextFrame();
    }

    // A copy taken before the replay. The accounts are a list of amounts, so the earnings are
    // found by taking each old amount from a copy of the new list.
    const QList<quint64> moneyBefore = PlanetSave::HighFrequency()->m_Accounts;
    co_await ReplayMissedTicks(quickMode);
    m_MoneyEarnedOffline = PlanetSave::HighFrequency()->m_Accounts;
    for (const quint64 account : moneyBefore) {
        SaveGame::PlanetData_HighFrequency::SubtractFromAccounts(account, m_MoneyEarnedOffline);
    }
    const QString earnings =
        SaveGame::PlanetData_HighFrequency::ConvertAccountsToMoneyString(m_MoneyEarnedOffline);
    if (m_DebugLogOutput_IdleCatchup) {
        LOG.Info("All caught up, you can play now. You earned " + earnings +
                 " space bucks while you were away.");
    }
    FinishCatchUp();
    if (quickMode) {
        co_return;
    }
    ScreenSystem::ShowLoadingWindow(false);
    IncreaseLoadingProgress(1);
    co_await NextFrame();
    if (IsWorthAWelcome(secondsAway, earnings)) {
        ScreenSystem::ShowWindow(GameWindow::WindowId::WelcomeBack, true, true);
    }
}

// Turns the time since the last save into ticks in the record, where they survive an interrupted replay.
double GameWorld::BookMissedTicks() {
    SaveGame::PlanetData_LowFrequency& record = *PlanetSave::LowFrequency();
    const auto longestAbsence = static_cast<float>(GameManager::GetMaxCatchUpTimeInSecs());
    // A stamp that lies in the future gives a negative span, which counts as 0; a very long
    // absence is cut to the permitted maximum.
    const double seconds = std::clamp<double>(
        TimeCheatPrevention::GetSecondsSinceTimeStamp(record.m_LastSaveTimeStamp, -1), 0, longestAbsence);
    const float tickLength = TickDurationInSeconds();
    // With ticks of 2 seconds, 60 seconds away and a rate of 1.5, this is 1.5 * 30 = 45 ticks.
    const auto newTicks = RoundToInt<quint64>(GetIdleTickRate() * static_cast<float>(seconds / tickLength));
    if (m_DebugLogOutput_IdleCatchup) {
        LOG.Info(QString("Have to catch up %1 seconds, which makes %2 ticks (at a %3% rate of normal), plus "
                         "pre-existing %4 "
                         "ticks from last time")
                     .arg(seconds)
                     .arg(newTicks)
                     .arg(GetIdleTickRate() * 100)
                     .arg(record.m_RemainingTicksToCatchUp));
    }
    // The limit covers old and new ticks together and leaves out the idle rate: 3600 seconds at 2
    // seconds a tick allow 1800. The sum is formed in 64 bits, so it cannot wrap before the limit
    // is applied.
    record.m_RemainingTicksToCatchUp = std::min(record.m_RemainingTicksToCatchUp + newTicks,
                                                TruncateToInt<quint64>(longestAbsence / tickLength));
    // Has to read the old stamp before the next line replaces it. The stamp moves on together with
    // the booked ticks, or the same absence would be booked again.
    m_OfflinePayAwaitsTrustedTime = TimeCheatPrevention::PredatesUnvouchedRun(record.m_LastSaveTimeStamp);
    record.m_LastSaveTimeStamp = TimeCheatPrevention::GetTimeStamp();
    return seconds;
}

Task GameWorld::ReplayMissedTicks(bool quickMode) {
    // A reference into the record: each replayed tick is taken off there at once, so a save in the
    // middle keeps exactly the rest. The record must stay in place across the waits below.
    quint32& remaining = PlanetSave::LowFrequency()->m_RemainingTicksToCatchUp;
    // 1000 ticks make batches of 101, 6000 make batches of 500. The added 1 keeps the batch from
    // being 0, by which the loop would divide.
    const quint32 ticksPerFrame = remaining < SHORT_REPLAY ? remaining / 10 + 1 : MOST_TICKS_PER_FRAME;
    const float progressPerFrame =
        REPLAY_PROGRESS * static_cast<float>(ticksPerFrame) / static_cast<float>(std::max(1U, remaining));
    // An offline bonus replays more ticks than the time held, so each of them moves the timers less.
    const float realtimeScale = 1 / GetIdleTickRate();
    for (quint32 replayed = 1; remaining > 0; ++replayed) {
        --remaining;
        // At a rate of 1.5, 45 ticks of 2 seconds each move the timers by 1.33 seconds, 60 in all,
        // which is the real time away. Production still gets all 45 ticks.
        UpdateTimers(TickDurationInSeconds() * realtimeScale);
        UpdateTick();
        if (!quickMode && replayed % ticksPerFrame == 0) {
            IncreaseLoadingProgress(progressPerFrame);
            co_await NextFrame();
        }
    }
}

void GameWorld::FinishCatchUp() {
    // From here on SaveCounters may stamp the record with the current time again.
    m_NeedToCatchup = false;
    GameWorldScreen::UpdateMoney();
    UpdatePopulationDisplay();
    if (GameWorldScreen::Instance) {
        GameWorldScreen::Instance->UpdateBoosts();
    }
}
