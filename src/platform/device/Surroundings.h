#pragma once

#include <QDateTime>
#include <QUrl>

/// What the game learns from, and does to, the world outside it. The driver and the tests put a simulated one
/// in its place.
class Surroundings {
public:
    virtual ~Surroundings() = default;

    /// The device's wall clock, which the player can set.
    virtual QDateTime UtcNow() const = 0;
    /// Seconds since the device was started, sleep included.
    virtual double UpTime() const = 0;
    /// Time runs as fast as frames can be stepped, so the frame step must wait for whatever works in real
    /// time.
    virtual bool IsTimeSimulated() const { return false; }
    virtual bool IsNetworkReachable() const = 0;
    virtual QLocale SystemLocale() const = 0;
    virtual void OpenUrl(const QUrl& url) = 0;
};
