/*
 * Formats a price for the label and, when the player cannot pay, replays the tweens on the label's
 * own object, leaving the shown price as it is.
 */
#include "space/widgets/PriceTag.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Tween.h"
#include "space/SpaceSupport.h"

void PriceTag::Show(int price) {
    m_Label->SetText(space::Grouped(price));
}

void PriceTag::HighlightTooHigh() {
    std::ranges::for_each(m_Label->Object()->GetComponents<Tween>(), &Tween::Restart);
    Audio::Play("error_01");
    Ormlyn_AccessibilityManager::Say(space::Text("@A_NotEnoughEnergyCells"));
}
