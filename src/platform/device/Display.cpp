/*
 * Stores the screen's size and derives the scale of interface units from it.
 */
#include "platform/device/Display.h"

namespace {

constexpr QSizeF SMALLEST_PORTRAIT(360, 760);
constexpr QSizeF SMALLEST_LANDSCAPE(960, 540);

}  // namespace

float Display::PixelsPerUnit() {
    const QSizeF smallest = IsPortrait() ? SMALLEST_PORTRAIT : SMALLEST_LANDSCAPE;
    // The tighter side decides: 540 x 960 gives min(1.5, 1.26) = 1.26, so both minimums fit.
    return static_cast<float>(std::min(Width() / smallest.width(), Height() / smallest.height()));
}

void Display::SetSize(QSize size) {
    if (!size.isEmpty() && std::exchange(s_Size, size) != size) {
        OnResized.Raise();
    }
}
