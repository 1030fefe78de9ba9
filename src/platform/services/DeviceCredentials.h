#pragma once

#include <QString>

/// What proves this device to the game service. Each is a file of its own in the data folder, apart from the
/// save and readable by its owner alone. Never write one to the log.
class DeviceCredentials {
public:
    /// Made on first use. Empty when it cannot be stored, since an account behind it would be lost.
    static QString DeviceId();

    static QString Read(const QString& name);
    static bool Write(const QString& name, const QString& value);
    static void Remove(const QString& name);
};
