#pragma once

#include <QLocale>

#include "platform/device/Device.h"
#include "platform/device/Surroundings.h"

/// Surroundings whose time moves only when told to, for the driver, the tests and the benchmarks. They stand
/// in for the real ones as long as they live.
class SimulatedSurroundings : public Surroundings {
public:
    SimulatedSurroundings() { Device::SetSurroundings(this); }
    ~SimulatedSurroundings() override { Device::SetSurroundings(nullptr); }

    void Advance(double seconds) { m_Elapsed += seconds; }

    QDateTime UtcNow() const override {
        return TrueTime().addMSecs(static_cast<qint64>(m_ClockAhead * 1000));
    }
    /// What a time server says: the device's clock without the player's setting of it.
    QDateTime TrueTime() const { return m_Start.addMSecs(static_cast<qint64>(m_Elapsed * 1000)); }
    double UpTime() const override { return m_UpTimeAtStart + m_Elapsed; }
    bool IsTimeSimulated() const override { return true; }
    bool IsNetworkReachable() const override { return m_IsReachable; }
    QLocale SystemLocale() const override { return m_Locale; }
    void OpenUrl(const QUrl& url) override { m_OpenedUrls.append(url.toString()); }

    /// A Monday. Changing it is the player setting the clock: up-time does not follow.
    QDateTime m_Start{QDate(2027, 3, 1), QTime(9, 0), Qt::UTC};
    double m_UpTimeAtStart = 1000;
    /// How far the player has set the device's clock ahead (negative: back).
    double m_ClockAhead = 0;
    double m_Elapsed = 0;
    bool m_IsReachable = true;
    QLocale m_Locale{QLocale::English, QLocale::UnitedStates};
    QStringList m_OpenedUrls;
};
