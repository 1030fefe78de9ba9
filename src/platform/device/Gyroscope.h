#pragma once

#include <QVector3D>

/// How fast the device is being turned. One without the sensor reads as lying still.
class Gyroscope {
public:
    virtual ~Gyroscope() = default;

    static Gyroscope& Get();
    /// Replaces the device's sensor; none brings it back. The caller keeps ownership.
    static void Set(Gyroscope* gyroscope);

    virtual void SetEnabled(bool enabled) = 0;
    /// Radians a second about each axis.
    virtual QVector3D RotationRate() const = 0;
};
