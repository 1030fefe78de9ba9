#pragma once

#include "accessibility/Ormlyn_BaseElement.h"

/// The screen reader's element for a label, or for a group of labels read as one. It is passed over while it
/// has nothing to say, and while an element further out reads its label for it.
class AccessibleLabel : public Ormlyn_BaseElement {
    Q_OBJECT
    QML_ELEMENT

public:
    AccessibleLabel() : Ormlyn_BaseElement(EUIElement::ELabel) {}

    bool IsElementActive() const override;

private:
    bool IsPartOfAnotherElement() const;
};
