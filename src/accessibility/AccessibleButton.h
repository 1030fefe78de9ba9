#pragma once

#include "accessibility/Ormlyn_BaseElement.h"

/// The screen reader's element for a button. Activating it sends the messages that a tap would.
class AccessibleButton : public Ormlyn_BaseElement {
    Q_OBJECT
    QML_ELEMENT

public:
    AccessibleButton() : AccessibleButton(EUIElement::EButton) {}

    bool IsInteractable() const override;

protected:
    explicit AccessibleButton(EUIElement type) : Ormlyn_BaseElement(type) {}

    void OnInteract() override;
    void OnHoverHighlight(bool enable) override;
};
