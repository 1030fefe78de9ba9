/*
 * Shows an amount with its product's icon, or ends the pop-up at once when its region is out of
 * view.
 */
#include "planet_ui/popups/ProductionPopUp.h"

#include "platform/render/UIFollowTarget.h"
#include "platform/text/NumberFormat.h"
#include "ui/SpriteManager.h"

QString ProductionPopUp::FormatAmount(EResourceType product, float amount) {
    if (product == EResourceType::Cash) {
        return '+' + NumberFormat::Format(amount, "N0");
    }
    // With one decimal 0.04 would read as zero, so it gets two and gives +0.04, while 2.5 gives
    // +2.5.
    return '+' + NumberFormat::Format(amount, amount > 0 && amount < 0.1f ? "N2" : "N1");
}

void ProductionPopUp::Spawn(EResourceType product, SceneObject* attachPoint, float amount) {
    Rise(attachPoint, SpriteManager::GetSpriteName(product), FormatAmount(product, amount));
    // Asked after Rise, which points the follow target at this region. TweenDone makes the pop-up
    // free for the next search.
    if (!m_FollowTarget->IsVisible()) {
        TweenDone();
    }
}
