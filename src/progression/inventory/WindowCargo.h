#pragma once

#include "progression/inventory/CargoSlot.h"
#include "ui/GameWindow.h"

class Button;

/// The player's items as twelve tiles, with the details of the selected one and a button to use it.
class WindowCargo : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The parent of the slots, in display order.
    SCENE_REF(SceneObject, m_SlotGrid)
    SCENE_REF(SceneObject, m_SelectedItemContainer)
    SCENE_REF(Sprite, m_SelectedIcon)
    SCENE_REF(Label, m_SelectedTitleLabel)
    SCENE_REF(Label, m_SelectedDescription)
    SCENE_REF(Button, m_OpenButton)
    SCENE_REF(SceneObject, m_ConnectionBlocker)

    void Open() override;
    void Close() override;

    Q_INVOKABLE void SlotSelected(CargoSlot* slot);
    Q_INVOKABLE void AskForItemUse();

private:
    void DeselectAllToggles();

    SceneRef<CargoSlot> m_SelectedSlot;
};
