#pragma once

#include "foundation/types/ItemTypes.h"
#include "platform/scene/Component.h"

class Label;
class Sprite;

/// A place on the prospecting display: a question mark until an item is found for it.
class ProspectingSlot : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_RewardsQuestionmark)
    /// Its tweens and its sparkle play when it is shown.
    SCENE_REF(Sprite, m_RewardsSprite)
    SCENE_REF(Label, m_NameLabel)

    /// Shows the item; the reader says it with the slot's place among the `count`, so that two finds of one
    /// kind are heard apart.
    void Reveal(EITemType item, int place, int count);
};
