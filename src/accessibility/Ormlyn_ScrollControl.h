#pragma once

#include "platform/scene/Component.h"

/// Marks a list that scrolls itself: the screen reader does not scroll to show the elements below it.
class Ormlyn_ScrollControl : public Component {
    Q_OBJECT
    QML_ELEMENT
};
