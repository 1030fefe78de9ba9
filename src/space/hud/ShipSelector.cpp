/*
 * Points the marker's follow target at the colony ship before activating the marker and restarting
 * its tween.
 */
#include "space/hud/ShipSelector.h"

#include "platform/render/UIFollowTarget.h"
#include "platform/widgets/Tween.h"
#include "space/map/SpaceMap.h"
#include "space/ship/ColonyShip.h"

void ShipSelector::UpdateContent() {
    m_FollowTarget->target = SceneObject::Of(SpaceMap::GetColonyShip());
    Object()->SetActive(true);
    m_TweenIn->Restart();
}
