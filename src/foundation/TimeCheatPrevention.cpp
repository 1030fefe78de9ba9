#include "foundation/TimeCheatPrevention.h"

#include "foundation/clock/NetworkTimeFetch.h"
#include "foundation/clock/TimeStamp.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Survivor.h"
#include "platform/services/BackendClient.h"
#include "platform/text/Config.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("Time Cheat Prevention");

constexpr const char* ANCHOR_MOMENT_KEY = "OS_UnbiasedTimeStamp";
constexpr const char* ANCHOR_UP_TIME_KEY = "OS_UnbiasedDeviceUpTime";
constexpr const char* UNVOUCHED_SINCE_KEY = "OS_ClockUnvouchedSince";
/// The last moment at which the clock lost track again while it ran unvouched: a reboot after the first.
constexpr const char* LOST_TRACK_KEY = "OS_ClockLostTrackAt";
/// With a trustworthy estimate there is less reason to wait for the network.
constexpr float TIMEOUT_WITH_ANCHOR = 1.5F;
constexpr float LONGEST_RETRY_WAIT = 10;
/// No moment of play lies before it. An anchor written while the device's clock stood at its factory date
/// would otherwise date every new stamp back to then.
const QDateTime EARLIEST_PLAUSIBLE_MOMENT(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);

QDateTime Later(const QDateTime& moment, double seconds) {
    return moment.addMSecs(std::llround(seconds * 1000));
}

}  // namespace

bool ClockCorrection::Covers(const QString& stamp) const {
    const std::optional<QDateTime> moment = time_stamp::Parse(stamp);
    return moment && *moment >= m_Since;
}

QString ClockCorrection::Corrected(const QString& stamp) const {
    return Covers(stamp) ? time_stamp::Format(Later(*time_stamp::Parse(stamp), m_Seconds)) : stamp;
}

TimeCheatPrevention::TimeCheatPrevention() = default;
TimeCheatPrevention::~TimeCheatPrevention() = default;

void TimeCheatPrevention::OnCreate() {
    BecomeSurvivingInstance(this);
    if (Instance == this) {
        m_UnvouchedSince =
            time_stamp::Parse(KeyValueStore::GetString(UNVOUCHED_SINCE_KEY)).value_or(QDateTime());
        m_LostTrackAt =
            time_stamp::Parse(KeyValueStore::GetString(LOST_TRACK_KEY)).value_or(m_UnvouchedSince);
        // The service inside the game keeps its days and waits by this clock, not by the device's.
        BackendClient::s_ServiceClock = &TimeCheatPrevention::GetDateTimeUTC;
    }
}

void TimeCheatPrevention::OnStart() {
    RefreshCheatFreeTime();
}

void TimeCheatPrevention::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        // The last moment before an absence that the clock can vouch for. A reboot during the absence then
        // costs only the time for which the device was off, not all since the game started.
        UpdateEstimationTimeStamp(GetDateTimeUTC());
        KeyValueStore::Flush();
    }
    // Network time ages by frames, and none run while the game is away.
    m_ServerTimeLastUpdated = -1;
    if (hasFocus) {
        LOG.Info("Refreshing cheat free time.");
        m_Fetch.reset();
        RefreshCheatFreeTime();
    }
}

void TimeCheatPrevention::OnQuit() {
    UpdateEstimationTimeStamp(GetDateTimeUTC());
    KeyValueStore::Flush();
}

void TimeCheatPrevention::RefreshCheatFreeTime() {
    m_CallbackTriggerTimeOut = m_CallbackTimeout;
    UpdateEstimatedTime();
    UpdateServerTime();
    m_SkipFrame = true;
}

void TimeCheatPrevention::OnFrame() {
    CollectServerTime();
    if (m_CallbackNeedsTriggering) {
        TriggerOnCheatFreeTimeAvailableCallback();
    }
    if (std::exchange(m_SkipFrame, false)) {
        return;
    }

    const float delta = FrameClock::UnscaledDelta();
    if (m_CallbackTriggerTimeOut > 0 && (m_CallbackTriggerTimeOut -= delta) <= 0) {
        TriggerOnCheatFreeTimeAvailableCallback();
    }
    m_DeviceUpTimeDelta += delta;
    if (m_ServerTimeLastUpdated >= 0) {
        m_ServerTimeLastUpdated += delta;
    } else if ((m_ServerTimeRetryTimer -= delta) <= 0) {
        UpdateServerTime();
    }
}

void TimeCheatPrevention::TriggerOnCheatFreeTimeAvailableCallback() {
    m_CallbackTriggerTimeOut = -1;
    m_CallbackNeedsTriggering = false;
    Q_EMIT cheatFreeTimeAvailable();
    OnCheatFreeTimeAvailable.Raise();
}

void TimeCheatPrevention::UpdateEstimatedTime() {
    m_UsingDeviceTime = !EstimateFromAnchor();
    if (m_UsingDeviceTime) {
        UpdateEstimationTimeStamp(Device::UtcNow());
    } else {
        m_CallbackTriggerTimeOut = std::min(m_CallbackTriggerTimeOut, TIMEOUT_WITH_ANCHOR);
    }
    if (!Device::IsNetworkReachable()) {
        m_CallbackNeedsTriggering = true;
    }
}

bool TimeCheatPrevention::EstimateFromAnchor() {
    if (!IsPlatformTimeEstimationSupported()) {
        LOG.Info(
            "This platform doesn't support time estimation (only Android and iOS) - using device time "
            "instead");
        return false;
    }
    const std::optional<QDateTime> anchor = time_stamp::Parse(KeyValueStore::GetString(ANCHOR_MOMENT_KEY));
    if (!anchor) {
        LOG.Info("No previously confirmed & saved time stamp. Initializing with system time.");
        BeginUnvouchedRun(Device::UtcNow());
        return false;
    }
    const qint64 elapsed = GetElapsedTimeSinceLastBoot() - KeyValueStore::GetInt(ANCHOR_UP_TIME_KEY);
    if (elapsed < 0) {
        // How long the device was off, nothing tells but network time, and the device's clock may have been
        // set meanwhile. At least its up-time has passed since the anchor: the clock counts on from there.
        const QDateTime leastNow = Later(*anchor, static_cast<double>(GetElapsedTimeSinceLastBoot()));
        LOG.Info("Device was rebooted. Counting its up-time on from the last trusted moment, " +
                 time_stamp::Format(*anchor) + ", until network time answers.");
        UpdateEstimationTimeStamp(leastNow);
        BeginUnvouchedRun(leastNow);
        return true;
    }
    m_LastConfirmedTimeStampUTC = *anchor;
    m_DeviceUpTimeDelta = static_cast<double>(elapsed);
    LOG.Info(QString("Loading estimated offline timer. %1 s have passed since %2.")
                 .arg(elapsed)
                 .arg(time_stamp::Format(*anchor)));
    return true;
}

void TimeCheatPrevention::UpdateEstimationTimeStamp(const QDateTime& moment) {
    m_LastConfirmedTimeStampUTC = moment;
    m_DeviceUpTimeDelta = 0;
    if (IsPlatformTimeEstimationSupported()) {
        LOG.Info("Saving unbiased time stamp for time estimation. Now: " + time_stamp::Format(moment));
        KeyValueStore::SetString(ANCHOR_MOMENT_KEY, time_stamp::Format(moment));
        KeyValueStore::SetInt(ANCHOR_UP_TIME_KEY, static_cast<int>(GetElapsedTimeSinceLastBoot()));
    }
}

void TimeCheatPrevention::BeginUnvouchedRun(const QDateTime& moment) {
    if (!m_UnvouchedSince.isValid()) {
        m_UnvouchedSince = moment;
        KeyValueStore::SetString(UNVOUCHED_SINCE_KEY, time_stamp::Format(moment));
    }
    // A second reboot before network time leaves the run where it began, but whatever was stamped before it
    // is short by this reboot too.
    m_LostTrackAt = moment;
    KeyValueStore::SetString(LOST_TRACK_KEY, time_stamp::Format(moment));
}

void TimeCheatPrevention::EndUnvouchedRun(const QDateTime& before) {
    if (!m_UnvouchedSince.isValid()) {
        return;
    }
    const ClockCorrection correction{m_UnvouchedSince, before,
                                     static_cast<double>(before.msecsTo(GetDateTimeUTC())) / 1000};
    m_UnvouchedSince = QDateTime();
    m_LostTrackAt = QDateTime();
    KeyValueStore::DeleteKey(UNVOUCHED_SINCE_KEY);
    KeyValueStore::DeleteKey(LOST_TRACK_KEY);
    if (std::abs(correction.m_Seconds) >= 1) {
        LOG.Info(QString("Network time differs from the clock by %1 s; moving what was stamped since %2.")
                     .arg(correction.m_Seconds, 0, 'f', 0)
                     .arg(time_stamp::Format(correction.m_Since)));
        OnClockCorrected.Raise(correction);
    }
}

void TimeCheatPrevention::UpdateServerTime() {
    // A fetch off the worker waits for the network, and starts in the frame in which it comes back.
    if (m_Fetch || (!sUseThreads && !Device::IsNetworkReachable())) {
        return;
    }
    m_ServerTimeRetryTimer = m_ServerTimeRetryTimerNext;
    m_ServerTimeRetryTimerNext = std::min(m_ServerTimeRetryTimerNext + 1, LONGEST_RETRY_WAIT);
    if (const auto servers = Config::Get<TimeServers>("clock"); !servers.IsEmpty()) {
        m_Fetch = std::make_unique<NetworkTimeFetch>(servers, sUseThreads);
    }
}

void TimeCheatPrevention::CollectServerTime() {
    const std::optional<NetworkTimeFetch::Result> result = m_Fetch ? m_Fetch->Poll() : std::nullopt;
    if (!result) {
        return;
    }
    m_Fetch.reset();
    if (result->time || result->usedFallback) {
        m_ServerTimeRetryTimer = m_ServerTimeRetryTimerNext = 1;
    }
    // A clock without a network tries again every few seconds: the log says so once, and again once it
    // changes.
    if (!result->time) {
        if (!std::exchange(m_LastFetchFailed, true)) {
            LOG.Warning(
                "Time could not be received from servers. None of the servers (including fallback servers) "
                "supplied a valid response. Will try again in a few seconds.");
        }
        return;
    }
    if (std::exchange(m_LastFetchFailed, false)) {
        LOG.Warning("Server time is received again.");
    }
    LOG.Info("Received server time: " + time_stamp::Format(*result->time));
    const QDateTime before = GetDateTimeUTC();
    m_ServerTimeStampUTC = *result->time;
    m_ServerTimeLastUpdated = 0;
    m_UsingDeviceTime = false;
    m_CallbackNeedsTriggering = true;
    UpdateEstimationTimeStamp(m_ServerTimeStampUTC);
    EndUnvouchedRun(before);
}

QDateTime TimeCheatPrevention::GetDateTimeUTC() {
    if (HasServerTime()) {
        return Later(Instance->m_ServerTimeStampUTC, Instance->m_ServerTimeLastUpdated);
    }
    const bool hasStarted = Instance && Instance->m_LastConfirmedTimeStampUTC.isValid();
    return hasStarted ? Later(Instance->m_LastConfirmedTimeStampUTC, Instance->m_DeviceUpTimeDelta)
                      : Device::UtcNow();
}

QString TimeCheatPrevention::GetTimeStamp() {
    if (Instance && IsUsingLocalDeviceTime() && IsPlatformTimeEstimationSupported() &&
        Device::IsNetworkReachable() && !Config::Get<TimeServers>("clock").IsEmpty()) {
        LOG.Warning("Time Stamp is using device time. It might not be cheat-free.");
    }
    const QDateTime now = GetDateTimeUTC();
    QString stamp = time_stamp::Format(now > EARLIEST_PLAUSIBLE_MOMENT ? now : Device::UtcNow());
    LOG.Info("Creating timestamp: " + stamp);
    return stamp;
}

QDateTime TimeCheatPrevention::ParseTimeStamp(const QString& timeStamp) {
    if (const std::optional<QDateTime> moment = time_stamp::Parse(timeStamp)) {
        return *moment;
    }
    LOG.Error(timeStamp.trimmed().isEmpty()
                  ? "Invalid TimeStamp provided (length = 0). Returning current date/time"
                  : "Provided TimeStamp '" + timeStamp + "' cannot be parsed. Returning current date/time.");
    return GetDateTimeUTC();
}

double TimeCheatPrevention::GetSecondsSinceTimeStamp(const QString& timeStamp, int capToMaxTime) {
    const double elapsed = static_cast<double>(ParseTimeStamp(timeStamp).msecsTo(GetDateTimeUTC())) / 1000;
    return capToMaxTime >= 1 ? std::min<double>(elapsed, capToMaxTime) : elapsed;
}

bool TimeCheatPrevention::HasServerTime() {
    return Instance && Instance->m_ServerTimeLastUpdated >= 0;
}

bool TimeCheatPrevention::IsUsingLocalDeviceTime() {
    return !Instance || (!HasServerTime() && Instance->m_UsingDeviceTime);
}

bool TimeCheatPrevention::IsUsingEstimatedTime() {
    return !IsUsingLocalDeviceTime() && !HasServerTime() && IsPlatformTimeEstimationSupported();
}

bool TimeCheatPrevention::IsPlatformTimeEstimationSupported() {
    // Every platform that the game runs on tells how long it has been up, the desktop too.
    return Device::UpTime() > 0;
}

bool TimeCheatPrevention::IsWaitingToVouch() {
    return Instance && Instance->m_UnvouchedSince.isValid();
}

bool TimeCheatPrevention::PredatesUnvouchedRun(const QString& stamp) {
    const std::optional<QDateTime> moment = time_stamp::Parse(stamp);
    return IsWaitingToVouch() && moment && *moment < Instance->m_LostTrackAt;
}

qint64 TimeCheatPrevention::GetElapsedTimeSinceLastBoot() {
    return static_cast<qint64>(Device::UpTime());
}
