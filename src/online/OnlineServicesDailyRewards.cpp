/*
 * Keeps local copies of the daily reward table and the player's stamp card, and decides by the
 * service's clock whether today's stamp may be taken. The progress is shared state: a read from
 * the service rebuilds it, the countdown lowers its wait, and collecting changes it ahead of the
 * answer. When the wait runs out or a stamp call is answered, the card is read again, which
 * replaces such local changes. A successful read is mirrored on the device, and the quick load
 * fills the progress from there.
 */
#include "online/OnlineServicesShared.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"

namespace {

constexpr const char* TABLE_KEY = "DailyRewardTable";
constexpr const char* CARD_KEY = "daily_punchcard";
constexpr const char* MIRROR_KEY = "OnlineServices_DailyRewardProgress";
constexpr int TABLE_DAYS = 32;
/// A day and ten seconds, so that the backend's day has turned too when the wait ends.
constexpr int WAIT_FROM_MIDNIGHT = 86'410;
constexpr int LONGEST_MONTH = 31;

struct PunchCard {
    int stampCount = 0;
    QString lastStampTimestamp;

    JSON_FIELDS(stampCount, lastStampTimestamp)
};

// Collects entries in day order. The first one that does not parse or has a negative amount ends
// the table: with days 1 to 4 good and an amount of -1 on day 5, four entries come back and the
// later days are not looked at.
QList<SDailyReward> ReadTable(const Json& days) {
    QList<SDailyReward> table;
    for (int day = 1; day <= TABLE_DAYS; ++day) {
        const QString name = "Day" + QString::number(day);
        const auto member = days.find(name.toStdString());
        SDailyReward reward;
        if (member == days.end()) {
            OnlineServices::LogError("Rewards Table has no entry for " + name);
        } else if (FromJson(*member, reward) && reward.Amount >= 0) {
            table.append(reward);
        } else {
            break;
        }
    }
    return table;
}

SDailyRewardsPlayerProgress HandleDailyRewardTimeStamp(const PunchCard& card, const QDateTime& now) {
    const QDateTime lastStamp = QDateTime::fromString(card.lastStampTimestamp, Qt::ISODate).toUTC();
    const int stamps = std::clamp(card.stampCount, 0, LONGEST_MONTH);
    if (!lastStamp.isValid()) {
        OnlineServices::LogWarning("Couldn't parse daily reward timestamp: " + card.lastStampTimestamp +
                                   ". Assuming player can punch. This message is normal for new players.");
        return {stamps, true, 0};
    }
    const QDate last = lastStamp.date();
    const QDate today = now.date();
    // A new month starts an empty card: with 12 stamps, the last on 31 March, 1 April gives 0
    // stamps and a free punch.
    if (last.year() != today.year() || last.month() != today.month()) {
        return {0, true, 0};
    }
    if (last < today) {
        return {stamps, true, 0};
    }
    // Seconds until just after the next midnight: at 18:00:00, 64,800 seconds of the day are gone,
    // so 86,410 - 64,800 = 21,610 remain.
    return {stamps, false, WAIT_FROM_MIDNIGHT - now.time().msecsSinceStartOfDay() / 1000.0};
}

}  // namespace

void OnlineServices::UpdateDailyRewardTable() {
    if (!IsLoggedIn()) {
        return;
    }
    const auto fail = [] { LogError("Couldn't get Daily Rewards Table from server"); };
    const auto onResult = [fail](const DataResult& result) {
        const std::optional<Json> days = ParseJson(result.Find(TABLE_KEY).value_or(QString()));
        if (!days || !days->is_object()) {
            return fail();
        }
        Log("Received rewards table from server. Parsing data.");
        // Replaced as a whole, and just on a readable answer; after a failure the earlier table
        // stays in use.
        m_DailyRewardsTable = ReadTable(*days);
    };
    Log("Getting rewards table from server");
    Backend().Call<DataResult>("data/title", KeyFields(TABLE_KEY), Instance, onResult,
                               [fail](const BackendError&) { fail(); });
}

bool OnlineServices::IsDailyRewardAvailable() {
    return m_DailyRewardPlayerProgress.CanPunch;
}

int OnlineServices::GetDailyRewardsTableSize() {
    return static_cast<int>(m_DailyRewardsTable.size());
}

SDailyReward OnlineServices::GetDailyRewardForDay(int day) {
    // Days outside the table take the nearest entry: with 30 entries, day 45 reads index 29 and
    // day -2 index 0. With an empty table the index is -1, for which QList::value returns a
    // default reward.
    return m_DailyRewardsTable.value(std::min(std::max(day, 0), GetDailyRewardsTableSize() - 1));
}

void OnlineServices::UpdateDailyRewardPlayerProgress() {
    if (!IsLoggedIn()) {
        return;
    }
    const auto onResult = [](const DataResult& result) {
        // An answer without data says nothing of the card, so no stamp is offered on it.
        if (!result.values) {
            return;
        }
        const auto card = ReadRecord<PunchCard>(result.Find(CARD_KEY).value_or(QString()));
        // The service's day, not the device's: a clock set a day ahead must not offer tomorrow's stamp.
        m_DailyRewardPlayerProgress =
            card ? HandleDailyRewardTimeStamp(*card, OnlineServices::GetServiceTime())
                 : SDailyRewardsPlayerProgress{0, true, 0};
        KeyValueStore::SetString(MIRROR_KEY, JsonText(ToJson(m_DailyRewardPlayerProgress)));
    };
    // Withdrawn until the answer arrives. If the call fails it stays so, and the next
    // CollectDailyReward reads the card again instead of stamping.
    m_DailyRewardPlayerProgress.CanPunch = false;
    Backend().Call<DataResult>(
        "data/read-protected", KeyFields(CARD_KEY), this, onResult,
        [](const BackendError&) { LogError("Could not retrieve daily reward progress for player"); });
}

void OnlineServices::CountDownDailyReward() {
    double& wait = m_DailyRewardPlayerProgress.TimeUntilNextPunch;
    // The wait shrinks just while no stamp is available. Once it is 0 the "wait > 0" test fails,
    // so one expiry sends one read, not one per call.
    if (!m_DailyRewardPlayerProgress.CanPunch && wait > 0 && (wait -= FrameClock::UnscaledDelta()) <= 0) {
        wait = 0;
        UpdateDailyRewardPlayerProgress();
    }
}

void OnlineServices::CollectDailyReward() {
    if (!IsLoggedIn()) {
        return;
    }
    if (!m_DailyRewardPlayerProgress.CanPunch) {
        Instance->UpdateDailyRewardPlayerProgress();
        return;
    }
    // The card shows the stamp before the backend has answered.
    m_DailyRewardPlayerProgress.CanPunch = false;
    ++m_DailyRewardPlayerProgress.DaysPunched;
    // The result code is not looked at: the card is read again either way, which confirms the
    // stamp or takes it back.
    CallCloudScript(
        "AddPunchCardStamp", [](ResultCode, const QString&) { Instance->UpdateDailyRewardPlayerProgress(); },
        true);
}

void OnlineServices::QuickLoadDailyRewardsProgress() {
    SDailyRewardsPlayerProgress progress =
        ReadRecord<SDailyRewardsPlayerProgress>(KeyValueStore::GetString(MIRROR_KEY))
            .value_or(SDailyRewardsPlayerProgress());
    // The mirror is a file on the device: it holds no more than a card and a wait can.
    progress.DaysPunched = std::clamp(progress.DaysPunched, -1, LONGEST_MONTH);
    progress.TimeUntilNextPunch = std::clamp(progress.TimeUntilNextPunch, 0.0, double(WAIT_FROM_MIDNIGHT));
    m_DailyRewardPlayerProgress = progress;
}
