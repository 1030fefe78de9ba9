#pragma once

#include "platform/scene/Component.h"

class Label;

/// A price in energy cells, which protests when the player cannot pay it.
class PriceTag : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_Label)

    void Show(int price);
    /// Restarts the label's tweens, with a sound and a spoken notice.
    void HighlightTooHigh();
};
