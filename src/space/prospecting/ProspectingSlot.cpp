#include "space/prospecting/ProspectingSlot.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/inventory/Inventory.h"
#include "ui/SpriteManager.h"

void ProspectingSlot::Reveal(EITemType item) {
    m_RewardsQuestionmark->SetActive(false);
    m_RewardsSprite->SetSpriteName(SpriteManager::GetSpriteName(item));
    m_RewardsSprite->SetActive(true);
    m_NameLabel->SetText(Inventory::GetItemName(item));
}
