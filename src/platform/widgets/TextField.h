#pragma once

#include "platform/widgets/Widget.h"

/// One line that the player types. The skin's TextInput does the editing.
class TextField : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextFieldWidget)

public:
    NOTIFYING_FIELD(QString, text, Text, QString())
    NOTIFYING_FIELD(bool, password, Password, false)
    /// It has the keyboard.
    NOTIFYING_FIELD(bool, editing, Editing, false)

    explicit TextField(QQuickItem* parent = nullptr) : Widget(parent) { SetBlocksTouches(true); }

Q_SIGNALS:
    void submitted();

private:
    void mousePressEvent(QMouseEvent* /*event*/) override { SetEditing(true); }
};
