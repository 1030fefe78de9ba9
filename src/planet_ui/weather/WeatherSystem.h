#pragma once

#include <QPointer>
#include <map>

#include "foundation/types/PlanetTypes.h"

class SceneObject;

/// Hangs the weather of a planet's climate in front of the planet camera.
class WeatherSystem {
public:
    enum class EWeatherType { None, Rain, Snow, Sandstorm, Ashstorm };

    /// Snow on ice planets and showers on tropical ones; other climates change nothing.
    static void SetWeatherEffectsForClimate(EPlanetClimate climate);
    static void SetWeather(EWeatherType weatherType);
    static EWeatherType GetCurrentWeather() { return m_CurrentWeather; }

    /// False when the kind has an effect and it could not be made.
    static bool AddWeatherEffectToCamera(EWeatherType weatherType);
    static void RemoveWeatherEffectFromCamera(EWeatherType weatherType);

private:
    static inline std::map<EWeatherType, QPointer<SceneObject>> m_WeatherFX;
    static inline EWeatherType m_CurrentWeather = EWeatherType::None;
};
