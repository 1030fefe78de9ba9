/*
 * Blends the gyroscope's turning rate into a fading drift and sets the camera's local rotation
 * from it on each frame. The sensor is switched on and off with the component.
 */
#include "ui/behaviours/CameraGyro.h"

#include "platform/device/Gyroscope.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"

void CameraGyro::OnEnable() {
    Gyroscope::Get().SetEnabled(true);
}

void CameraGyro::OnFrame() {
    constexpr float DEGREES_PER_RADIAN_TURNED = 1.05f;
    const float delta = FrameClock::Delta();
    // At a delta of 0.02 the drift keeps 98% and takes 2% of the new rate, so it fades once the
    // device is still.
    m_Drift = m_Drift * (1 - delta) + Gyroscope::Get().RotationRate() * delta;
    Transform(this).SetLocalRotation(Rotation::Euler(m_Drift * DEGREES_PER_RADIAN_TURNED));
}

void CameraGyro::OnDisable() {
    Gyroscope::Get().SetEnabled(false);
}
