#pragma once

#include "platform/scene/Component.h"

class Tween;

/// The flash that covers the screen when a time orb starts. Nothing can be touched while it plays.
class TimeOrbOverlay : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Tween, m_OrbGridFlashTween)
    SCENE_REF(SceneObject, m_ActivationLabel)
    SCENE_REF(Tween, m_ActivationLabelTween)
    SCENE_REF(Tween, m_ActivationLabelAlphaTween)

    void Play();

private:
    Task Activation();

    TaskHandle m_Activation;
};
