/*
 * Picks a strength by chance whenever the interval has passed and scales the particle rate to it.
 */
#include "planet_ui/weather/Weather.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Random.h"

namespace {
constexpr std::array RATE_BY_STRENGTH{0.6f, 1.0f, 1.6f};
}

void Weather::OnStart() {
    // Each change scales this first rate, so factors do not pile up: 200 becomes 120, 200 or 320.
    m_NormalRate = m_Weather->rate;
}

void Weather::OnFrame() {
    m_UpdateTimer += FrameClock::Delta();
    if (m_UpdateTimer > m_UpdateInterval) {
        m_UpdateTimer = 0;
        m_WeatherStrength = EWeatherStrength(Random::Range(0, int(RATE_BY_STRENGTH.size())));
        m_Weather->rate = m_NormalRate * RATE_BY_STRENGTH[size_t(m_WeatherStrength)];
    }
}
