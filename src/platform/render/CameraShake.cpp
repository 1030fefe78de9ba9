#include "platform/render/CameraShake.h"

#include "platform/render/SceneCamera.h"
#include "platform/scene/FrameClock.h"

void CameraShake::OnFrame() {
    if (!m_Phase) {
        return;
    }
    const float phase = *m_Phase += speed * FrameClock::Delta();
    const float shakesDone = phase / (2 * float(M_PI));
    QVector3D swing;
    if (shakesDone < float(numberOfShakes)) {
        // The axes run at different rates, or the picture would only slide along a line.
        swing = QVector3D(std::sin(phase), std::sin(phase * 0.77f), std::sin(phase * 0.59f)) *
                std::pow(1 - decay, shakesDone);
    } else {
        m_Phase.reset();
    }
    if (auto* camera = SceneCamera::Showing(this)) {
        camera->SetShake(swing * shakeAmount * distance, swing * rotationAmount);
    }
}
