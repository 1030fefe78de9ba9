#include "planet_ui/pages/buildings/UpgradeInfoElement.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

void UpgradeInfoElement::UpdateStats(const QString& sAmount, const QString& sSprite) {
    Object()->SetActive(!sAmount.isEmpty() && !sSprite.isEmpty());
    m_ChangeAmountLabel->SetText(sAmount);
    m_ChangeSprite->SetSpriteName(sSprite);
}
