#pragma once

#include "platform/scene/Component.h"

class AnimatedText;
class SparkBurst;

/// The backdrop of the window that presents a research reward.
class ResearchUnlockBackground : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(AnimatedText, m_HeaderText)
    SCENE_REF(SparkBurst, m_UnlockFX)
    /// Shines behind the reward once it is out.
    SCENE_REF(SceneObject, m_IconLoopFX)

    void Init() const;
    void ShowHeaderText() const;
    void PlayUnlockFX() const;
};
