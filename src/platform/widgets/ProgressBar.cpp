/*
 * Keeps a clamped, snapped value and tells the skin of each change, and other listeners only
 * through SetValue.
 */
#include "platform/widgets/ProgressBar.h"

#include "platform/scene/Maths.h"

void ProgressBar::SetValue(float value) {
    const float before = m_Value;
    SetValueSilently(value);
    if (m_Value != before) {
        Q_EMIT changed(m_Value);
    }
}

void ProgressBar::SetValueSilently(float value) {
    value = Clamp01(value);
    if (steps > 1) {
        // Five steps make four intervals: 0.6 becomes 2.4, rounds to 2 and gives 0.5.
        const auto intervals = static_cast<float>(steps - 1);
        value = std::nearbyint(value * intervals) / intervals;
    }
    if (std::exchange(m_Value, value) != value) {
        Q_EMIT valueChanged();
    }
}
