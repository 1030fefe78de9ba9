#pragma once

#include <QDateTime>
#include <QPointer>
#include <memory>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class NetworkTimeFetch;

/// How far the clock was off while it could not vouch for itself, told once network time arrives.
struct ClockCorrection {
    /// The clock's moment from which it ran unvouched, and its moment just before the correction.
    QDateTime m_Since;
    QDateTime m_Before;
    /// The true time minus the clock's: positive when the clock was behind.
    double m_Seconds = 0;

    /// Whether a stamp was taken from the clock while it was off.
    bool Covers(const QString& stamp) const;
    /// A stamp taken while the clock was off, moved to the true moment; any other stays as it is.
    QString Corrected(const QString& stamp) const;
};

/// The clock that every stored moment is taken from, and every absence is measured with. It prefers network
/// time. Without that it counts the device's up-time on from a saved anchor, which setting the device's clock
/// does not move; only as a last resort does it believe that clock. It survives a reload of the scene.
class TimeCheatPrevention : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The longest wait for network time, in seconds, before `OnCheatFreeTimeAvailable` comes all the same.
    SCENE_FIELD(float, m_CallbackTimeout, 3)

    static inline QPointer<TimeCheatPrevention> Instance;
    /// Raised after start and after each return to the game, and again when network time arrives later.
    static inline Event<> OnCheatFreeTimeAvailable;
    /// Raised once network time has come after the clock ran unvouched (after a reboot, or on a first start)
    /// and found it off: whatever was stamped meanwhile is moved by the difference, so that nothing is paid
    /// twice and nothing stands still.
    static inline Event<const ClockCorrection&> OnClockCorrected;
    /// Whether network time is fetched on a worker thread rather than by a task of the main thread.
    static inline bool sUseThreads = true;

    TimeCheatPrevention();
    ~TimeCheatPrevention() override;

    /// Without a clock this is the device's time.
    static QDateTime GetDateTimeUTC();
    static QString GetTimeStamp();
    /// An empty or unreadable text is an error in the log and counts as now.
    static QDateTime ParseTimeStamp(const QString& timeStamp);
    /// Negative for a stamp in the future. A cap below 1 is no cap.
    static double GetSecondsSinceTimeStamp(const QString& timeStamp, int capToMaxTime);

    static bool HasServerTime();
    static bool IsUsingLocalDeviceTime();
    static bool IsUsingEstimatedTime();
    static bool IsPlatformTimeEstimationSupported();
    /// Whether the clock runs without knowing how long the device was off (after a reboot, or on a first
    /// start), until network time answers. The time that it cannot vouch for is then not counted yet.
    static bool IsWaitingToVouch();
    /// A stamp taken before the clock last lost track (the run's start, or a reboot during it), whose time
    /// since then is short by the time that the clock could not vouch for; false when the clock is vouched.
    static bool PredatesUnvouchedRun(const QString& stamp);
    static qint64 GetElapsedTimeSinceLastBoot();

    void RefreshCheatFreeTime();

    /// Raised just before the static event, for listeners in the scene.
    Q_SIGNAL void cheatFreeTimeAvailable();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;

private:
    void UpdateEstimatedTime();
    bool EstimateFromAnchor();
    void UpdateEstimationTimeStamp(const QDateTime& moment);
    void BeginUnvouchedRun(const QDateTime& moment);
    void EndUnvouchedRun(const QDateTime& trueTime);
    void UpdateServerTime();
    void CollectServerTime();
    void TriggerOnCheatFreeTimeAvailableCallback();

    // The two ages are doubles: a float would gain minutes an hour in a long session.
    QDateTime m_ServerTimeStampUTC;
    /// The age of the network time; negative while there is none.
    double m_ServerTimeLastUpdated = -1;
    QDateTime m_LastConfirmedTimeStampUTC;
    /// The age of the anchor.
    double m_DeviceUpTimeDelta = 0;
    bool m_UsingDeviceTime = true;
    /// Where the clock began to run unvouched; invalid while it is vouched. Kept in the store, so that a
    /// restart before network time does not forget it.
    QDateTime m_UnvouchedSince;
    /// The run's start, or its latest reboot; kept in the store beside it.
    QDateTime m_LostTrackAt;

    bool m_CallbackNeedsTriggering = false;
    float m_CallbackTriggerTimeOut = -1;
    float m_ServerTimeRetryTimer = -1;
    float m_ServerTimeRetryTimerNext = 1;
    /// The last fetch failed; the failures that follow it are not logged again.
    bool m_LastFetchFailed = false;
    /// The first frame after a return spans the absence, which the estimate holds already.
    bool m_SkipFrame = true;
    std::unique_ptr<NetworkTimeFetch> m_Fetch;
};
