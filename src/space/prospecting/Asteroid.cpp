/*
 * Heats or cools one rock frame by frame and bursts it when the heat is full. SetBeingHit only
 * sets the direction and the sound; OnFrame does the rest, and Init must have supplied the
 * callback before a burst.
 */
#include "space/prospecting/Asteroid.h"

#include "platform/audio/Audio.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Tween.h"

namespace {
constexpr float DESTRUCTION_TIME = 2;
constexpr float SHAKES_FROM = 1;
constexpr const char* HEAT_SOUND = "asteroid_heatup_01";
}  // namespace

void Asteroid::Init(std::function<void(Asteroid*)> exploded) {
    m_Exploded = std::move(exploded);
    m_Heat = 0;
    m_IsDestroyed = false;
    Object()->SetActive(true);
}

void Asteroid::SetBeingHit(bool isHit) {
    // Called every frame, so only a change may touch the sound.
    if (std::exchange(m_IsBeingHit, isHit) == isHit) {
        return;
    }
    if (!isHit) {
        Audio::Stop(HEAT_SOUND);
    } else if (!Audio::IsPlaying(HEAT_SOUND)) {
        Audio::Play(HEAT_SOUND);
    }
}

void Asteroid::OnFrame() {
    m_Heat = MoveTowards(m_Heat, m_IsBeingHit ? DESTRUCTION_TIME : 0, FrameClock::Delta());
    // At a speed of 0.5, one second of heat leaves 0.5 of green and blue, and two seconds leave
    // none.
    const float coolness = Clamp01(1 - m_Heat * m_HeatUpSpeed);
    m_Renderer->SetColor(QColor::fromRgbF(1, coolness, coolness));
    m_ShakeTween->SetEnabled(m_IsBeingHit && m_Heat >= SHAKES_FROM);
    if (m_Heat >= DESTRUCTION_TIME) {
        Explode();
    }
}

void Asteroid::Explode() {
    // Stops the heating sound while the rock still counts as hit. The callback comes last, so that
    // its receiver already finds the rock destroyed.
    SetBeingHit(false);
    m_IsDestroyed = true;
    Object()->SetActive(false);
    m_Exploded(this);
}
