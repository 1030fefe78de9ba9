#pragma once

#include "platform/scene/Component.h"

/// The backdrop of the profile window.
class CharacterWindowBackground : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void PlayAwardFX();
};
