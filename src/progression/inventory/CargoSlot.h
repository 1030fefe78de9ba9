#pragma once

#include <optional>

#include "online/OnlineRecords.h"
#include "platform/scene/Component.h"

class Label;
class Sprite;
class Toggle;
class TutorialHighlightObject2D;

/// One tile of the cargo window: a stack of items, or nothing.
class CargoSlot : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Toggle, m_Toggle)
    SCENE_REF(Sprite, m_BoxSprite)
    SCENE_REF(Label, m_AmountLabel)

    /// Shows the stack; none empties the slot.
    void SetSlotState(const std::optional<SInventoryItem>& stack, bool isConnected);
    const std::optional<SInventoryItem>& GetSlotData() const { return m_SlotData; }
    EITemType GetItemType() const;
    /// Whether its item would do anything here and now.
    bool CanBeUsed() const;
    void Untoggle() const;

protected:
    void OnCreate() override;

private:
    void DescribeForScreenReader() const;

    std::optional<SInventoryItem> m_SlotData;
    SceneRef<TutorialHighlightObject2D> m_TutorialHighlightHelper;
};
