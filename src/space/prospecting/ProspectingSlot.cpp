/*
 * Turns a slot from its question mark to the found item, in picture, name and spoken text.
 */
#include "space/prospecting/ProspectingSlot.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/inventory/Inventory.h"
#include "ui/SpriteManager.h"

void ProspectingSlot::Reveal(EITemType item, int place, int count) {
    const QString name = Inventory::GetItemName(item);
    m_RewardsQuestionmark->SetActive(false);
    // The picture is chosen before the sprite is activated, so that the tweens that play on
    // showing it already have the right one.
    m_RewardsSprite->SetSpriteName(SpriteManager::GetSpriteName(item));
    m_RewardsSprite->SetActive(true);
    m_NameLabel->SetText(name);
    // A label with no reader beneath it just keeps its visible text.
    if (auto* reader = SceneObject::Of(m_NameLabel.get())->GetComponentInChildren<Ormlyn_BaseElement>()) {
        reader->SetCustomText(
            QString("%1, %2 %3 %4").arg(name).arg(place).arg(Localization::Get("@A_Of")).arg(count));
    }
}
