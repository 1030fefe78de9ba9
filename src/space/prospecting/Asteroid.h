#pragma once

#include "platform/scene/Component.h"

class MeshRenderer;
class Tween;

/// One rock of the prospecting scene. Under the beam it glows red, then shakes, then bursts; left alone it
/// cools down again.
class Asteroid : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(MeshRenderer, m_Renderer)
    SCENE_REF(Tween, m_ShakeTween)
    /// How much green and blue it loses in a second.
    SCENE_FIELD(float, m_HeatUpSpeed, 0.5f)

    /// Makes it whole and cold.
    void Init(std::function<void(Asteroid*)> exploded);
    void SetBeingHit(bool isHit);
    bool IsDestroyed() const { return m_IsDestroyed; }

private:
    void OnFrame() override;

    void Explode();

    std::function<void(Asteroid*)> m_Exploded;
    /// Seconds under the beam, less those of cooling.
    float m_Heat = 0;
    bool m_IsBeingHit = false;
    bool m_IsDestroyed = false;
};
