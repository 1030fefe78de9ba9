#pragma once

#include "platform/scene/Component.h"

class Tween;
class SparkBurst;

/// The backdrop of the profile window.
class CharacterWindowBackground : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SparkBurst, m_UnlockFX)
    SCENE_REF(Tween, m_UnlockCameraShake)

    void PlayAwardFX() const;
};
