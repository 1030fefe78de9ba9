#pragma once

#include "accessibility/Ormlyn_BaseElement.h"

class SceneCamera;

/// An element on an object of a 3D view. Such elements are read in the order of their manual positions.
class Ormlyn_BaseElement_3D : public Ormlyn_BaseElement {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_OPTIONAL_REF(SceneCamera, m_CameraRenderingThisObject)

    bool Is3DElement() const override { return true; }
    /// A square of an eighth of the screen around the object.
    QRectF ScreenRect() const override;

protected:
    using Ormlyn_BaseElement::Ormlyn_BaseElement;
};
