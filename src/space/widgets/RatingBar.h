#pragma once

#include "platform/scene/Component.h"

class Sprite;

/// A row of segments, of which the first few are lit.
class RatingBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(Sprite, m_Segments)

    void Show(int value);
};
