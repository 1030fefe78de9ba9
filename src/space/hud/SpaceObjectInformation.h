#pragma once

#include "platform/scene/Component.h"
#include "space/objects/SpaceObjectTypes.h"

class Label;
class Sprite;

/// A badge that says whether a discovered object is completed.
class SpaceObjectInformation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_StateText)
    SCENE_REF(Sprite, m_StateSprite)

    void UpdateContent(ESpaceObjectState state);
};
