#include "platform/widgets/Button.h"

#include "platform/audio/Audio.h"

Button::Button(QQuickItem* parent) : Widget(parent) {
    SetBlocksTouches(true);
}

void Button::OnPress(bool isDown) {
    SetPressed(isDown && Interactable());
}

void Button::OnClick() {
    if (!Interactable()) {
        return;
    }
    if (!sound.isEmpty()) {
        Audio::Play(sound);
    }
    const QPointer<Button> self = this;
    Activate();
    if (self) {
        Q_EMIT clicked();
    }
    if (self) {
        OnClicked.Raise();
    }
}

void Button::mousePressEvent(QMouseEvent* /*event*/) {
    if (Interactable()) {
        Object()->Send("OnPress", true);
    }
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    if (!Pressed()) {
        return;
    }
    // The skin shrinks while pressed, but the widget keeps its size.
    const bool isClick = contains(event->position()) && Interactable();
    const QPointer<SceneObject> object = Object();
    object->Send("OnPress", false);
    if (isClick && object) {
        object->Send("OnClick");
    }
}

void Button::mouseUngrabEvent() {
    if (Pressed()) {
        Object()->Send("OnPress", false);
    }
}
