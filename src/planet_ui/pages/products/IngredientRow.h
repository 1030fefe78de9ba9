#pragma once

#include "platform/scene/Component.h"

class Label;
class ProgressBar;
class Sprite;

/// One ingredient on the details page of a factory or a robotics centre.
class IngredientRow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_IngredientSprite)
    SCENE_REF(Label, m_IngredientValue)
    SCENE_REF(Label, m_IngredientPerMinValue)
    SCENE_REF(ProgressBar, m_IngredientProgressBar)
};
