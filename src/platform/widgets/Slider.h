#pragma once

#include "platform/widgets/ProgressBar.h"

/// A value from 0 to 1 that the player drags. A touch anywhere on it takes the thumb there.
class Slider : public ProgressBar {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderWidget)

public:
    NOTIFYING_FIELD(bool, interactable, Interactable, true)
    NOTIFYING_FIELD(bool, pressed, Pressed, false)
    /// How far inside the widget's ends the thumb's centre stops.
    SCENE_FIELD(float, inset, 0)

    explicit Slider(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return Interactable(); }

    /// Takes or lets go of the thumb; the screen reader does so around its steps.
    Q_INVOKABLE void OnPress(bool isDown);

Q_SIGNALS:
    void thumbPressed();
    void thumbReleased();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
};
