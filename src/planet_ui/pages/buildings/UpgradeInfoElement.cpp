/*
 * Shows a value with its icon and hides the whole element when either is empty, as in the empty
 * UpgradeBenefit.
 */
#include "planet_ui/pages/buildings/UpgradeInfoElement.h"

#include "planet_ui/MenuText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

void UpgradeInfoElement::UpdateStats(const QString& sAmount, const QString& sSprite, const QString& spoken) {
    Object()->SetActive(!sAmount.isEmpty() && !sSprite.isEmpty());
    m_ChangeAmountLabel->SetText(sAmount);
    MenuText::Speak(m_ChangeAmountLabel, spoken);
    m_ChangeSprite->SetSpriteName(sSprite);
}
