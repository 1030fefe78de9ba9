/*
 * Drives the planet's fog: an overall cover that fades out, and round openings that grow over
 * uncovered regions. Callers queue openings with AddTileToFogRemovalList and OnFrame advances
 * them, while LiftFogOfWar clears a spot at once.
 */
#include "world/view/PlanetFog.h"

#include "foundation/GameSettings.h"
#include "platform/render/FogOfWar.h"
#include "platform/scene/FrameClock.h"
#include "world/GameWorld.h"
#include "world/regions/HexGrid.h"

namespace {
constexpr float sUncoverFogScale = 0.85f;
constexpr float UNCOVER_RADIUS = HexGrid::sTileWidth * sUncoverFogScale;
}  // namespace

void PlanetFog::Reset(EPlanetClimate climate) {
    const bool isKnown = climate >= EPlanetClimate::Tropical && climate <= EPlanetClimate::Volcano;
    m_FogOfWar->SetMaterial("Materials/FogOfWar_" + EnumName(isKnown ? climate : EPlanetClimate::Tropical));
    m_FogOfWar->Reset();
    m_FogOfWar->SetEnabled(!GameSettings::m_Use3DClouds);
    // Fades still queued would otherwise open holes in the freshly reset fog.
    m_FogRemovalList.clear();
}

void PlanetFog::AddTileToFogRemovalList(const QVector3D& position, float duration, float spread) {
    // A spread of 0 stands for the usual radius.
    m_FogRemovalList.push_back({position, spread == 0 ? UNCOVER_RADIUS : spread, duration, duration});
}

void PlanetFog::LiftFogOfWar(const QVector3D& position) {
    m_FogOfWar->SetAlpha(position, UNCOVER_RADIUS, 0);
}

void PlanetFog::CoverEverythingWithFog() {
    m_FogOfWar->SetCover(1);
}

void PlanetFog::OnFrame() {
    if (GameWorld::IsCatchingUp()) {
        return;
    }
    if (m_FogCoverFadeTime > 0) {
        m_FogCoverFadeTime = std::max(0.0f, m_FogCoverFadeTime - FrameClock::UnscaledDelta());
        m_FogOfWar->SetCover(m_FogCoverFadeTime / FOG_COVER_FADE_DURATION);
    }
    for (SFogRemovalData& fade : m_FogRemovalList) {
        fade.remaining -= FrameClock::Delta();
        // Density falls from 1 to 0 as the radius grows: with 0.5 of 2 seconds left, density is
        // 0.25 and the radius 0.75 of the spread. The test also avoids dividing by a zero
        // duration.
        const float density = fade.remaining > 0 ? fade.remaining / fade.duration : 0;
        m_FogOfWar->SetAlpha(fade.position, (1 - density) * fade.spread, density);
    }
    // Erased only after the loop, so a finished fade has already written density 0 at its full
    // spread.
    std::erase_if(m_FogRemovalList, [](const SFogRemovalData& fade) { return fade.remaining <= 0; });
}
