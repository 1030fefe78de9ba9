/*
 * Moves focus, distance and tilt a share of the way to their goals each late frame, then places
 * the node from them; yaw applies at once.
 */
#include "platform/render/StrategyCamera.h"

#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"

void StrategyCamera::OnLateFrame() {
    const auto share = [this](float dampening) {
        // The exponential keeps the glide independent of frame rate: dampening 7 over 0.1 seconds
        // covers about half the way, however many frames divide it.
        return smoothing ? 1 - std::exp(-dampening * FrameClock::Delta()) : 1;
    };
    Approach(share(moveDampening), share(zoomDampening));
}

void StrategyCamera::Approach(float moveShare, float zoomShare) {
    m_Focus = Lerp(m_Focus, Transform(followTarget).Position() + lookOffset, moveShare);
    m_Distance = Lerp(m_Distance, std::max(minDistance, std::min(distance, maxDistance)), zoomShare);
    m_Tilt = Lerp(m_Tilt, std::max(minTilt, std::min(tilt, maxTilt)), zoomShare);
    const QQuaternion rotation = Rotation::Euler(m_Tilt, yaw, 0);
    Transform transform(this);
    transform.SetRotation(rotation);
    transform.SetPosition(m_Focus - rotation * Vector::Forward * (m_Distance * distanceScale));
}
