/*
 * Turns touches into values: a press takes the thumb and moves it at once, moves count while it is
 * held, and release or a lost grab lets it go.
 */
#include "platform/widgets/Slider.h"

Slider::Slider(QQuickItem* parent) : ProgressBar(parent) {
    SetBlocksTouches(true);
    setKeepMouseGrab(true);
}

void Slider::OnPress(bool isDown) {
    // Releasing works even when the slider was disabled during the drag, so the thumb cannot stay
    // held.
    if (isDown == Pressed() || (isDown && !Interactable())) {
        return;
    }
    SetPressed(isDown);
    Q_EMIT isDown ? thumbPressed() : thumbReleased();
}

void Slider::mousePressEvent(QMouseEvent* event) {
    Object()->Send("OnPress", true);
    mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    if (Pressed()) {
        // With width 220 and inset 10, a touch at 60 gives 50 / 200 = 0.25.
        SetValue(static_cast<float>((event->position().x() - inset) / (width() - 2 * inset)));
    }
}

void Slider::mouseReleaseEvent(QMouseEvent* /*event*/) {
    mouseUngrabEvent();
}

void Slider::mouseUngrabEvent() {
    if (Pressed()) {
        Object()->Send("OnPress", false);
    }
}
