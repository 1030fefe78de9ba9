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

void Button::mousePressEvent(QMouseEvent* event) {
    m_PressedAt = event->position();
    m_PressedAtOnScreen = event->scenePosition();
    if (Interactable()) {
        Object()->Send("OnPress", true);
    }
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    if (!Pressed()) {
        return;
    }
    // The skin shrinks while pressed, but the widget keeps its size. A button that moves under a still
    // finger, as one that slides in or follows the map does, keeps the tap: the finger is measured
    // against the button as it stood when pressed.
    const QPointF moved = event->scenePosition() - m_PressedAtOnScreen;
    const bool isOnButton = contains(event->position()) || contains(m_PressedAt + moved);
    const bool isClick = isOnButton && Interactable();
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
