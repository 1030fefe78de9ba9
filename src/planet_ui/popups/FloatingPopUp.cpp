/*
 * Starts the flight of a pop-up: Rise makes the object active, and it counts as unfinished until
 * TweenDone switches it off again.
 */
#include "planet_ui/popups/FloatingPopUp.h"

#include "planet_ui/RegionAnchors.h"
#include "platform/render/UIFollowTarget.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"

void FloatingPopUp::Rise(SceneObject* attachPoint, const QString& spriteName, const QString& text) {
    m_Sprite->SetSpriteName(spriteName);
    m_AmountLabel->SetText(text);
    Object()->SetActive(true);
    RegionAnchors::Follow(*m_FollowTarget, attachPoint);
    // A pop-up may have flown before, so both tweens begin anew.
    m_MovementTween->Restart();
    m_FadeTween->Restart();
}
