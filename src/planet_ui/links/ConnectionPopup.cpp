/*
 * Shows the link or unlink marker: Spawn ties it to an attach point and replays its scaling, and
 * SetState then picks the sprites or hides it.
 */
#include "planet_ui/links/ConnectionPopup.h"

#include "planet_ui/RegionAnchors.h"
#include "platform/render/UIFollowTarget.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

void ConnectionPopup::Spawn(SceneObject* attachPoint) {
    Object()->SetActive(true);
    RegionAnchors::Follow(*m_FollowTarget, attachPoint);
    m_ScaleTween->Restart();
}

// Call it after Spawn, which switches the marker on but leaves the sprites of its last use.
void ConnectionPopup::SetState(SelectionState newState) {
    const bool isConnected = newState == SelectionState::Connected;
    m_MainSprite->SetSpriteName(isConnected ? "button_small_normal_oragne" : "button_small_normal");
    m_OverlaySprite->SetSpriteName(isConnected ? "unlink" : "link");
    Object()->SetActive(newState != SelectionState::Disabled);
}
