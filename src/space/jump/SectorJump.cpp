/*
 * Plays the tunnel between two sectors. Init puts up the camera and the SectorEndDisplay, whose
 * button calls PlayJumpAnim; EndTunnel then swaps the sector while the screen is white and lets
 * the ship arrive. The static m_SectorTransitionActive spans all of this and tells the back key to
 * skip ahead.
 */
#include "space/jump/SectorJump.h"

#include "platform/audio/Audio.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Scene.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/jump/SectorEndDisplay.h"
#include "space/map/SpaceMap.h"
#include "space/sector/SpaceMapEditorTools.h"
#include "space/ship/ColonyShip.h"

namespace {
constexpr float TUNNEL_FADE_DURATION = 0.5f;
constexpr float LIGHT_DURATION = 1.5f;
constexpr float BEAT = 1;
}  // namespace

void SectorJump::Init() {
    Instance = this;
    m_SectorTransitionActive = true;
    m_AnimateLight = false;
    SetTunnelOpacity(0);
    SetLightFalloff(1);
    m_JumpCamera->SetActive(true);
    m_SectorEndDisplay = Scene::Instantiate<SectorEndDisplay>("UIElements/SpaceMap/SectorEndDisplay",
                                                              ScreenSystem::Instance->m_OverlayUI);
    m_SectorEndDisplay->Init(this);
    ScreenSystem::FadeFromWhite();
}

void SectorJump::OnFrame() {
    // The step is a share of the full range: a frame of 0.1 s adds 0.2, so the tunnel is opaque
    // after 0.5 s.
    SetTunnelOpacity(MoveTowards(TunnelOpacity(), 1, FrameClock::Delta() / TUNNEL_FADE_DURATION));
    if (m_AnimateLight) {
        SetLightFalloff(MoveTowards(LightFalloff(), 0, FrameClock::Delta() / LIGHT_DURATION));
    }
}

void SectorJump::OnDestroy() {
    m_SectorTransitionActive = false;
}

void SectorJump::PlayJumpAnim() {
    StartTask(EndTunnel());
}

void SectorJump::SkipSectorJump() {
    if (Instance && Instance->m_SectorEndDisplay) {
        Instance->m_SectorEndDisplay->OnJumpButton();
    }
}

Task SectorJump::EndTunnel() {
    m_AnimateLight = true;
    m_SectorEndDisplay->HideUIElements();
    co_await Seconds(BEAT);
    ScreenSystem::FadeToWhite();
    co_await Seconds(BEAT);
    // Waits for the fade to white, so that the change of sector is not seen.
    EnterNextSector();
    co_await Seconds(BEAT);

    ScreenSystem::FadeFromWhite();
    SpaceMapScreen::EnableUI(true);
    m_SectorEndDisplay->Object()->Destroy();
    co_await SpaceMap::GetColonyShip()->StartIncomingJumpEffect();

    Audio::PlayMusic("02_SpaceMap");
    // Cleared only after the arrival, so that until then the back key cannot leave the map.
    m_SectorTransitionActive = false;
    Object()->SetActive(false);
}

void SectorJump::EnterNextSector() {
    // The map is shown first, as loading and the ship need it active.
    SpaceMap::Show(true);
    SpaceMapEditorTools::instance->LoadNewSector();
    SpaceMap::SetSectorBackground();
    SpaceMap::GetColonyShip()->HideColonyShip();
    m_JumpCamera->SetActive(false);
}
