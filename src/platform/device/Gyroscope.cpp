/*
 * Hands out one shared gyroscope: the one over Qt's sensor, or a replacement while one is set. The
 * Qt sensor is made at the first SetEnabled, and the rate is zero while it is missing or inactive.
 */
#include "platform/device/Gyroscope.h"

#include <QCoreApplication>
#include <QGyroscope>
#include <QPointer>
#include <QtMath>

namespace {

class DeviceGyroscope : public Gyroscope {
public:
    void SetEnabled(bool enabled) override {
        if (!m_Sensor) {
            m_Sensor = new QGyroscope(QCoreApplication::instance());
        }
        if (enabled) {
            m_Sensor->start();
        } else {
            m_Sensor->stop();
        }
    }

    QVector3D RotationRate() const override {
        const QGyroscopeReading* reading = m_Sensor && m_Sensor->isActive() ? m_Sensor->reading() : nullptr;
        if (!reading) {
            return {};
        }
        // Qt reports degrees a second, so a reading of 180 becomes about 3.14.
        return QVector3D(float(reading->x()), float(reading->y()), float(reading->z())) *
               qDegreesToRadians(1.0f);
    }

private:
    // The application object owns the sensor and may delete it before the static device goes; the
    // pointer then turns null instead of dangling.
    QPointer<QGyroscope> m_Sensor;
};

Gyroscope* s_Replacement = nullptr;

}  // namespace

Gyroscope& Gyroscope::Get() {
    static DeviceGyroscope device;
    return s_Replacement ? *s_Replacement : device;
}

void Gyroscope::Set(Gyroscope* gyroscope) {
    s_Replacement = gyroscope;
}
