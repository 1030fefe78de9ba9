/*
 * Alternates dry spells and showers. OnEnable draws one length for each, and these serve until the
 * component is enabled again. OnFrame runs down the timer of the present state, lets ShowRain flip
 * it, and moves the particle rate towards the target that ShowRain has set.
 */
#include "planet_ui/weather/RainControl.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"

namespace {
constexpr float SHORTEST_SHOWER = 15;
constexpr float LONGEST_SHOWER = 45;
constexpr float SHORTEST_DRY_SPELL = 120;
constexpr float LONGEST_DRY_SPELL = 180;
constexpr float SHOWER_DROPS_PER_SECOND = 350;
// A full swell from 0 to 350 takes 35 seconds, so a shower of 15 seconds turns back at about 150.
constexpr float RATE_CHANGE_PER_SECOND = 10;
}  // namespace

void RainControl::OnEnable() {
    m_WaitForRainEndTimer = m_RainActivefDuration = Random::Range(SHORTEST_SHOWER, LONGEST_SHOWER);
    m_WaitForRainStartTimer = m_NoRainDuration = Random::Range(SHORTEST_DRY_SPELL, LONGEST_DRY_SPELL);
    m_RainParticle->rate = 0;
    ShowRain(false);
}

void RainControl::OnFrame() {
    float& timer = m_RainActive ? m_WaitForRainEndTimer : m_WaitForRainStartTimer;
    timer -= FrameClock::Delta();
    if (timer <= 0) {
        // Refilled for this state's next turn, before ShowRain flips the flag that chooses the
        // duration.
        timer = m_RainActive ? m_RainActivefDuration : m_NoRainDuration;
        ShowRain(!m_RainActive);
    }
    m_RainParticle->rate =
        MoveTowards(m_RainParticle->rate, m_RainEmissionTarget, RATE_CHANGE_PER_SECOND * FrameClock::Delta());
}

void RainControl::ShowRain(bool bShow) {
    m_RainActive = bShow;
    m_RainEmissionTarget = bShow ? SHOWER_DROPS_PER_SECOND : 0;
    // Emission is only switched on here; at the end of a shower the falling rate thins the rain
    // out gradually.
    if (bShow) {
        m_RainParticle->SetEmitting(true);
    }
}
