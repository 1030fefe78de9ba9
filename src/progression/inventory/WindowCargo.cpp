/*
 * Shows the inventory stacks in a fixed grid of slots and passes the chosen one on for use. Open
 * fills the slots and clears the selection, SlotSelected stores the slot and shows its details,
 * and AskForItemUse closes the window before it uses the item.
 */
#include "progression/inventory/WindowCargo.h"

#include "online/OnlineServices.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/inventory/Inventory.h"
#include "tutorials/Pellarin.h"
#include "ui/ScreenSystem.h"
#include "ui/SpriteManager.h"

void WindowCargo::Open() {
    GameWindow::Open();
    const bool isConnected = OnlineServices::IsLoggedIn();
    const int stacks = Inventory::GetUsedSlotCount();
    int index = 0;
    for (CargoSlot* slot : m_SlotGrid->GetComponentsInChildren<CargoSlot>()) {
        // With 3 stacks, slots 0 to 2 get an item and the rest are emptied. Stacks beyond the last
        // slot are not shown.
        slot->SetSlotState(index < stacks ? std::optional(Inventory::GetInventorySlot(index)) : std::nullopt,
                           isConnected);
        ++index;
    }
    DeselectAllToggles();
    m_OpenButton->SetInteractable(false);
    m_SelectedItemContainer->SetActive(false);
    m_ConnectionBlocker->SetActive(!isConnected);
    Pellarin::SendGamePlayEvent("Inventory Opened");
}

void WindowCargo::Close() {
    Pellarin::SendGamePlayEvent("Inventory Closed");
    DeselectAllToggles();
    GameWindow::Close();
}

void WindowCargo::SlotSelected(CargoSlot* slot) {
    // Tapping an empty slot leaves the earlier selection and its details in place.
    if (!slot->GetSlotData()) {
        return;
    }
    m_SelectedSlot = slot;
    const EITemType type = slot->GetItemType();
    m_SelectedIcon->SetSpriteName(SpriteManager::GetSpriteName(type));
    m_SelectedTitleLabel->SetText(Inventory::GetItemName(type));
    m_SelectedDescription->SetText(Inventory::GetItemDescription(type, true));
    m_SelectedItemContainer->SetActive(true);
    m_OpenButton->SetInteractable(slot->CanBeUsed());
}

void WindowCargo::AskForItemUse() {
    // Closing clears the selection, so a second tap while the window slides out uses nothing.
    if (!m_SelectedSlot || !m_SelectedSlot->CanBeUsed()) {
        return;
    }
    // Both are copied out before the window closes, because closing resets m_SelectedSlot.
    const EITemType type = m_SelectedSlot->GetItemType();
    const QString instanceID = m_SelectedSlot->GetSlotData()->instanceID;
    ScreenSystem::ShowBottomMenu(false);
    // The window goes first: closing it hands the planet its input back, which the presentation takes away.
    CloseWindow();
    Inventory::UseInventoryItem(type, instanceID);
}

void WindowCargo::DeselectAllToggles() {
    m_SelectedSlot = {};
    for (const CargoSlot* slot : m_SlotGrid->GetComponentsInChildren<CargoSlot>()) {
        slot->Untoggle();
    }
}
