#include "space/hud/ShipTravelTimer.h"

#include "platform/render/UIFollowTarget.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Label.h"
#include "space/map/SpaceMap.h"
#include "space/ship/ColonyShip.h"

void ShipTravelTimer::UpdatePathData(float remainingDistance, float speed) {
    if (instance && speed > 0) {
        instance->m_RemainingTime = remainingDistance / speed;
        instance->ShowRemainingTime();
    }
}

// Between the ship's reports the countdown runs by itself.
void ShipTravelTimer::OnFrame() {
    if (m_RemainingTime > 0) {
        m_RemainingTime = std::max(0.0f, m_RemainingTime - FrameClock::Delta());
        ShowRemainingTime();
    }
}

void ShipTravelTimer::ShowRemainingTime() {
    m_Label->SetText(Format(m_RemainingTime));
}

QString ShipTravelTimer::Format(float seconds) {
    const int whole = RoundToInt(seconds);
    return QString::asprintf("%02d:%02d", whole / 60 % 60, whole % 60);
}

void ShipTravelTimer::Show(bool show) {
    m_FollowTarget->target = SceneObject::Of(SpaceMap::GetColonyShip());
    Object()->SetActive(show);
}
