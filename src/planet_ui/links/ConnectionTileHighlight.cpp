/*
 * Colours a region's plate by its link state; an available one pulses, while a connected one keeps
 * the steady colour that SetState gave it.
 */
#include "planet_ui/links/ConnectionTileHighlight.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/FrameClock.h"

namespace {

constexpr float PULSE_SECONDS = 1.2f;
/// How much of its alpha the plate loses at the bottom of a pulse.
constexpr float PULSE_DEPTH = 0.65f;

}  // namespace

void ConnectionTileHighlight::SetState(SelectionState newState) {
    m_State = newState;
    m_PulseTime = 0;
    m_MeshRenderer->SetColor(newState == SelectionState::Connected ? m_ConnectedColor : m_AvailableColor);
    Object()->SetActive(newState != SelectionState::Disabled);
}

void ConnectionTileHighlight::OnFrame() {
    if (m_State != SelectionState::Available) {
        return;
    }
    m_PulseTime += FrameClock::Delta();
    // Squared below, the sine gives one dip per PULSE_SECONDS: full alpha at 0 s, 0.35 of it at
    // 0.6 s, full again at 1.2 s.
    const float dip = std::sin(std::numbers::pi_v<float> * m_PulseTime / PULSE_SECONDS);
    QColor color = m_AvailableColor;
    color.setAlphaF(color.alphaF() * (1 - PULSE_DEPTH * dip * dip));
    m_MeshRenderer->SetColor(color);
}
