#pragma once

#include "platform/scene/Event.h"
#include "platform/widgets/Widget.h"

/// Anything that is pressed. A touch becomes the messages "OnPress" and "OnClick" to its whole scene object,
/// which is also how the screen reader presses it and how the tutorials notice.
class Button : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonWidget)

public:
    /// A button that is not interactable still blocks touches.
    NOTIFYING_FIELD(bool, interactable, Interactable, true)
    NOTIFYING_FIELD(bool, pressed, Pressed, false)
    /// The screen reader's focus is on it.
    NOTIFYING_FIELD(bool, highlighted, Highlighted, false)
    SCENE_FIELD(QString, sound, "button_click_01")

    explicit Button(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return Interactable(); }

    Q_INVOKABLE void OnPress(bool isDown);
    Q_INVOKABLE void OnClick();

    /// Raised with `clicked`, for listeners that code replaces.
    Event<> OnClicked;

Q_SIGNALS:
    void clicked();

protected:
    virtual void Activate() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    /// Where the finger came down, on the button and on the screen.
    QPointF m_PressedAt;
    QPointF m_PressedAtOnScreen;
};
