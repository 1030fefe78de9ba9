#pragma once

#include "accessibility/Ormlyn_BaseElement_3D.h"

/// A 3D object that can be activated; its owner listens to m_OnInteractionStart.
class AccessibleButton_3D : public Ormlyn_BaseElement_3D {
    Q_OBJECT
    QML_ELEMENT

public:
    AccessibleButton_3D() : Ormlyn_BaseElement_3D(EUIElement::EButton) {}

    bool IsInteractable() const override { return true; }
};
