#pragma once

#include "platform/scene/Component.h"

class Label;

/// One task on the page where a commercial task is chosen.
class UICommericalTaskSlot : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_DurationLabel)
    SCENE_REF(Label, m_OutputPerMinLabel)
};
