#pragma once

#include "platform/scene/Component.h"

class BoostSlotButton;

/// The planet-boost slots of the HUD. They open with the player's level.
class BoostBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(BoostSlotButton, m_BoostSlotButtons)

    static int GetUnlockLevelForBoostSlot(int slotIndex);
    static bool IsSlotIndexUnlocked(int slotIndex);

    void UpdateAllBoostSlots();
    void PlayActivationFX(int slotIndex);
    /// Offers a boost for an empty slot, or asks whether to cancel the one that runs.
    Q_INVOKABLE void BoostSlotClick(int slotIndex);

private:
    static void ShowUnlockLevelInfoDialog(int slotIndex);
    void OnCancelBoost(int slotIndex);
};
