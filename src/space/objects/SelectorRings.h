#pragma once

#include <QColor>

#include "platform/scene/Component.h"

class MeshRenderer;

/// The rings that a selector draws round its object in the map plane.
class SelectorRings : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(MeshRenderer, m_OuterRing)
    SCENE_REF(SceneObject, m_InnerRing_UnSelected)
    SCENE_REF(SceneObject, m_InnerRing_Selected)
    /// The outer ring's colour for an object that the ship can reach, and for one that it cannot.
    SCENE_FIELD(QColor, m_RingMaterial_Normal, {})
    SCENE_FIELD(QColor, m_RingMaterial_Red, {})
};
