/*
 * Shows one stack of items as a tile that can be toggled, and describes it for the screen reader.
 * SetSlotState is the way in: it stores the stack, and the item kind, the usability check and the
 * spoken text are all derived from that stored copy. An empty slot stays in place with its
 * contents hidden and its toggle disabled.
 */
#include "progression/inventory/CargoSlot.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "progression/ProgressionSupport.h"
#include "progression/inventory/Inventory.h"
#include "tutorials/TutorialHighlightObject.h"
#include "ui/SpriteManager.h"
#include "world/GameWorld.h"

using namespace progression;

void CargoSlot::OnCreate() {
    // Moving the reader's highlight onto the tile counts as a click, so the item is selected
    // without a second gesture. Highlights that come from reading aloud are left out, or the
    // selection would move along with the reading.
    ReaderOf(m_Toggle).m_CallbackOnHighlight.Subscribe(
        this, [this](bool highlighted, Ormlyn_BaseElement::EHighlightSource source) {
            if (highlighted && source != Ormlyn_BaseElement::EHighlightSource::Reading) {
                m_Toggle->Object()->Send("OnClick");
            }
        });
}

void CargoSlot::SetSlotState(const std::optional<SInventoryItem>& stack, bool isConnected) {
    // Stored before anything else, since GetItemType and DescribeForScreenReader below read this
    // field and not the argument.
    m_SlotData = stack;
    const bool isFull = stack.has_value();
    m_Toggle->SetInteractable(isFull);
    m_BoxSprite->SetActive(isFull);
    m_AmountLabel->SetActive(isFull);
    ReaderOf(m_Toggle).SetEnabled(isFull && isConnected);
    if (m_TutorialHighlightHelper) {
        // It lives until the end of the frame, by when another slot may have asked for its name.
        m_TutorialHighlightHelper->m_UniqueObjectName.clear();
        m_TutorialHighlightHelper->RemoveComponent();
    }
    if (!isFull) {
        return;
    }
    m_BoxSprite->SetSpriteName(SpriteManager::GetSpriteName(GetItemType()));
    m_AmountLabel->SetText(QString::number(stack->count));
    DescribeForScreenReader();
    const QString name = "InventoryItem_" + EnumName(GetItemType());
    Object()->SetName(name);
    m_TutorialHighlightHelper = Object()->AddComponent<TutorialHighlightObject2D>(name);
}

// Needs a stack in m_SlotData, which it reads without a check; SetSlotState calls it only for a
// full slot. The hint reflects whether the item could be used at that moment, so it changes only
// with the next SetSlotState.
void CargoSlot::DescribeForScreenReader() const {
    const EITemType type = GetItemType();
    Ormlyn_BaseElement& reader = ReaderOf(m_Toggle);
    reader.SetCustomText(Inventory::GetItemName(type) + ", " + QString::number(m_SlotData->count) + ". " +
                         Inventory::GetItemDescription(type, true));
    reader.SetCustomHintText(
        CanBeUsed() ? "@A_DoubleTapToUseThisItem" : "@A_ThisItemCannotBeUsedFromInventory", true);
}

// None can mean an empty slot or an item class that Inventory does not know.
EITemType CargoSlot::GetItemType() const {
    return m_SlotData ? Inventory::GetItemType(m_SlotData->itemClass) : EITemType::None;
}

bool CargoSlot::CanBeUsed() const {
    const EITemType type = GetItemType();
    // Items that need a planet count as usable only while a GameWorld exists.
    return m_SlotData && Inventory::CanBeUsedFromInventory(type) &&
           (GameWorld::Instance || !Inventory::NeedsPlanet(type));
}

void CargoSlot::Untoggle() const {
    m_Toggle->SetCheckedSilently(false);
}
