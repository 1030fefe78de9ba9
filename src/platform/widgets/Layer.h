#pragma once

#include "platform/widgets/Widget.h"

/// One full-screen level of the interface, such as screens, overlays, tutorial or loading. Later layers lie
/// above earlier ones.
class Layer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LayerWidget)

public:
    /// The input gate: while it is off, this layer and all below it take no touches.
    NOTIFYING_FIELD(bool, inputEnabled, InputEnabled, true)

    using Widget::Widget;
};
