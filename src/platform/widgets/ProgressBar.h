#pragma once

#include "platform/widgets/Widget.h"

/// Shows a share from 0 to 1; the kit has a straight and a radial skin.
class ProgressBar : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ProgressBarWidget)
    Q_PROPERTY(float value READ Value WRITE SetValueSilently NOTIFY valueChanged)

public:
    /// The number of positions that the value snaps to, both ends included; below 2 it is free.
    SCENE_FIELD(int, steps, 0)

    using Widget::Widget;

    float Value() const { return m_Value; }
    /// Clamps to 0..1, NaN to 0, and raises `changed` if that is a new value.
    void SetValue(float value);
    void SetValueSilently(float value);

Q_SIGNALS:
    /// For the skin; listen to `changed`.
    void valueChanged();
    void changed(float value);

private:
    float m_Value = 0;
};
