#pragma once

#include "accessibility/Ormlyn_BaseElement_3D.h"

/// A 3D object that is only described.
class AccessibleLabel_3D : public Ormlyn_BaseElement_3D {
    Q_OBJECT
    QML_ELEMENT

public:
    AccessibleLabel_3D() : Ormlyn_BaseElement_3D(EUIElement::ELabel) {}
};
