/*
 * Keeps one slot button in step with the slot's state in MainBase. OnFrame counts down a timer and
 * redraws twice a second, while BoostBar can also ask for a redraw at once. Each redraw sets the
 * icon, the progress bar and the spoken text together, so that they tell the same state.
 */
#include "planet_ui/boosts/BoostSlotButton.h"

#include "foundation/GameManager.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/boosts/BoostBar.h"
#include "planet_ui/boosts/PlanetBoostLook.h"
#include "platform/scene/FrameClock.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "world/buildings/MainBase.h"

namespace {

constexpr float REFRESH_INTERVAL = 0.5f;

}  // namespace

bool BoostSlotButton::IsSlotLocked() const {
    return !BoostBar::IsSlotIndexUnlocked(m_SlotIndex);
}

void BoostSlotButton::OnFrame() {
    m_UpdateTimer -= FrameClock::Delta();
    if (m_UpdateTimer < 0) {
        UpdateButtonState();
    }
}

void BoostSlotButton::UpdateButtonState() {
    // The timer is reset here and not in OnFrame, so a redraw asked for from outside also puts off
    // the next regular one. It starts below zero, which makes the first frame draw.
    m_UpdateTimer = REFRESH_INTERVAL;
    const PlanetBoostSlot slot = MainBase::GetBoostSlot(m_SlotIndex);
    const PlanetBoostLook* boost = PlanetBoostLook::Of(slot.m_BoostType);
    QStringList spoken = {GetSlotName_Acc()};
    float remaining = 0;

    // The lock is tested first and so wins over a boost. For a slot that opens at level 5, the
    // icon is "boost_locked_5".
    if (IsSlotLocked()) {
        const QString level = QString::number(BoostBar::GetUnlockLevelForBoostSlot(m_SlotIndex));
        UpdateBoostIcon("boost_locked_" + level, false);
        spoken << Localization::Get("@A_Locked")
               << Localization::Get("@A_UnlockedAtLevel").replace("XX", level);
    } else if (boost) {
        remaining = slot.m_RemainingTime;
        UpdateBoostIcon(boost->sprite, false);
        spoken << Localization::Get("@A_Active") << boost->Name() << MenuText::SpokenRemaining(remaining);
    } else {
        UpdateBoostIcon("settings_button_outer", true);
        spoken << Localization::Get("@A_NotActive");
    }
    // A locked or empty slot leaves the remaining time at 0, which empties the bar.
    m_ProgressBar->SetValue(remaining / GameManager::GetPlanetBoostDurationInSecs());
    MenuText::Speak(this, spoken.join(", "));
}

void BoostSlotButton::UpdateBoostIcon(const QString& spriteName, bool isInviting) {
    // Without this early return, the regular redraw would restart the tween every half second.
    if (m_BoostIcon->SpriteName() == spriteName) {
        return;
    }
    m_BoostIcon->SetSpriteName(spriteName);
    m_EmptyTween->Restart();
    if (!isInviting) {
        m_EmptyTween->Stop();
    }
}

QString BoostSlotButton::GetSlotName_Acc() const {
    return Localization::Get("@A_BoostSlot") + ' ' + QString::number(m_SlotIndex + 1);
}
