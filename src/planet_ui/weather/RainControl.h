#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// Lets dry spells and showers take turns. The rain swells and dies away over half a minute.
class RainControl : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ParticleSystem, m_RainParticle)

    void ShowRain(bool bShow);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    bool m_RainActive = false;
    float m_NoRainDuration = 5;
    float m_RainActivefDuration = 5;
    float m_WaitForRainStartTimer = 0;
    float m_WaitForRainEndTimer = 0;
    float m_RainEmissionTarget = 0;
};
