/*
 * Handles the clicks on the planet-boost slots and ties each slot to a player level. A click leads
 * to one of three dialogs, depending on whether the slot is locked, empty or running. The slots'
 * state is read from MainBase on each click, and the buttons are told to redraw after a change.
 */
#include "planet_ui/boosts/BoostBar.h"

#include "foundation/GameManager.h"
#include "planet_ui/MenuDialogs.h"
#include "planet_ui/boosts/BoostSelectionPanel.h"
#include "planet_ui/boosts/BoostSlotButton.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Event.h"
#include "platform/text/Localization.h"
#include "world/GameWorld.h"
#include "world/buildings/MainBase.h"

namespace {

constexpr int LEVELS_BETWEEN_SLOTS = 5;

}  // namespace

int BoostBar::GetUnlockLevelForBoostSlot(int slotIndex) {
    // With three slots, the levels are 0, 5 and 10, so the first is open from the start. An index
    // outside the range is clamped: 7 gives 10, and -1 gives 0.
    return std::clamp(slotIndex, 0, MainBase::BOOSTSLOTCOUNT - 1) * LEVELS_BETWEEN_SLOTS;
}

bool BoostBar::IsSlotIndexUnlocked(int slotIndex) {
    return GameManager::GetPlayerLevelInfo().m_Level >= GetUnlockLevelForBoostSlot(slotIndex);
}

void BoostBar::UpdateAllBoostSlots() {
    for (BoostSlotButton* button : m_BoostSlotButtons) {
        button->UpdateButtonState();
    }
}

void BoostBar::PlayActivationFX(int slotIndex) {
    Audio::Play("boost_activated");
    m_BoostSlotButtons[slotIndex]->m_ActivationFX->Send("play");
}

void BoostBar::BoostSlotClick(int slotIndex) {
    const PlanetBoostSlot slot = MainBase::GetBoostSlot(slotIndex);
    if (!IsSlotIndexUnlocked(slotIndex)) {
        ShowUnlockLevelInfoDialog(slotIndex);
    } else if (slot.m_RemainingTime <= 0 || slot.m_BoostType == EPlanetBoostType::None) {
        // A slot counts as empty once its time has run out, even if a boost type is still set.
        BoostSelectionPanel::ShowBoostSelection(true, slotIndex);
    } else {
        MenuDialogs::Ask(Localization::Get("@G_CancelBoost"), Localization::Get("@G_CancelBoostConfirmation"),
                         Guarded(this, [this, slotIndex] { OnCancelBoost(slotIndex); }));
    }
}

void BoostBar::ShowUnlockLevelInfoDialog(int slotIndex) {
    MenuDialogs::Inform(Localization::Get("@G_BoostSlotIsLockedHeader"),
                        Localization::Get("@G_BoostSlotIsLocked")
                            .replace("XX", QString::number(GetUnlockLevelForBoostSlot(slotIndex))));
}

void BoostBar::OnCancelBoost(int slotIndex) {
    // The player answers the question later, so the main base is looked up now and may be gone.
    if (MainBase* base = GameWorld::GetMainBase()) {
        base->CancelBoost(slotIndex);
        UpdateAllBoostSlots();
    }
}
