/*
 * Switches the whole line on or off by the kind of reward; for None the old icon and text stay in
 * place, out of sight.
 */
#include "space/widgets/RewardLine.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/SpriteManager.h"

void RewardLine::Show(EMissionRewardType kind, const QString& description) {
    Object()->SetActive(kind != EMissionRewardType::None);
    if (kind != EMissionRewardType::None) {
        m_Sprite->SetSpriteName(SpriteManager::GetSpriteName(kind));
        m_Label->SetText(description);
    }
}
