#pragma once

#include "platform/scene/Component.h"

class ParticleSystem;

/// Lets a steady weather effect grow lighter and heavier by chance.
class Weather : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class EWeatherStrength { Light, Normal, Strong };

    SCENE_REF(ParticleSystem, m_Weather)
    SCENE_FIELD(float, m_UpdateInterval, 10)

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    EWeatherStrength m_WeatherStrength = EWeatherStrength::Normal;
    float m_UpdateTimer = 10;
    float m_NormalRate = 0;
};
