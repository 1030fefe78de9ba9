/*
 * Switches the weather effect on the game camera. The current kind and the effect objects are
 * static, so all callers share them. SetWeather ignores the kind that is already set and records a
 * new one only when AddWeatherEffectToCamera succeeds, so a failed attempt can simply be repeated.
 */
#include "planet_ui/weather/WeatherSystem.h"

#include "platform/render/SceneCamera.h"
#include "platform/scene/Scene.h"
#include "world/GameWorld.h"

namespace {
using EWeatherType = WeatherSystem::EWeatherType;

/// Storms of sand and ash have no effect of their own.
const std::map<EWeatherType, QString> WEATHER_FX_FILE_NAMES = {{EWeatherType::Rain, "Rain"},
                                                               {EWeatherType::Snow, "Snow"}};
}  // namespace

void WeatherSystem::SetWeatherEffectsForClimate(EPlanetClimate climate) {
    if (climate == EPlanetClimate::Ice) {
        SetWeather(EWeatherType::Snow);
    } else if (climate == EPlanetClimate::Tropical) {
        SetWeather(EWeatherType::Rain);
    }
}

void WeatherSystem::SetWeather(EWeatherType weatherType) {
    if (weatherType == m_CurrentWeather) {
        return;
    }
    if (weatherType == EWeatherType::None) {
        // The exchange stores None and yields the old kind, whose effect is the one to remove.
        RemoveWeatherEffectFromCamera(std::exchange(m_CurrentWeather, weatherType));
    } else if (AddWeatherEffectToCamera(weatherType)) {
        m_CurrentWeather = weatherType;
    }
}

bool WeatherSystem::AddWeatherEffectToCamera(EWeatherType weatherType) {
    const auto fileName = WEATHER_FX_FILE_NAMES.find(weatherType);
    // A kind without an effect counts as a success, so SetWeather still records it.
    if (fileName == WEATHER_FX_FILE_NAMES.end()) {
        return true;
    }
    QPointer<SceneObject>& effect = m_WeatherFX[weatherType];
    // An effect that still lives is kept. The QPointer turns null when its object is destroyed,
    // and a new one is then made if there is a camera.
    if (const SceneCamera* camera = GameWorld::GetGameCamera(); camera && !effect) {
        effect = Scene::Instantiate("Particles/Weather/Weather_" + fileName->second, camera->Object());
    }
    return !effect.isNull();
}

void WeatherSystem::RemoveWeatherEffectFromCamera(EWeatherType weatherType) {
    if (SceneObject* effect = std::exchange(m_WeatherFX[weatherType], nullptr)) {
        effect->Destroy();
    }
}
