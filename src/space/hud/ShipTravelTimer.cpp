/*
 * Counts down the ship's flight between estimates: SetRemainingTime overwrites the figure of the
 * enabled timer, and each frame takes its own length off until zero is reached.
 */
#include "space/hud/ShipTravelTimer.h"

#include "platform/render/UIFollowTarget.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Label.h"
#include "space/map/SpaceMap.h"
#include "space/ship/ColonyShip.h"

void ShipTravelTimer::SetRemainingTime(float seconds) {
    if (instance) {
        instance->m_RemainingTime = seconds;
        instance->ShowRemainingTime();
    }
}

void ShipTravelTimer::OnFrame() {
    if (m_RemainingTime > 0) {
        m_RemainingTime = std::max(0.0f, m_RemainingTime - FrameClock::Delta());
        ShowRemainingTime();
    }
}

void ShipTravelTimer::ShowRemainingTime() {
    m_Label->SetText(Format(m_RemainingTime));
}

// Rounds first and then wraps at the hour: 3725 s is 62 min 5 s and gives "02:05", while 59.6 s
// gives "01:00".
QString ShipTravelTimer::Format(float seconds) {
    const int whole = RoundToInt(seconds);
    return QString::asprintf("%02d:%02d", whole / 60 % 60, whole % 60);
}

void ShipTravelTimer::Show(bool show) {
    m_FollowTarget->target = SceneObject::Of(SpaceMap::GetColonyShip());
    Object()->SetActive(show);
}
