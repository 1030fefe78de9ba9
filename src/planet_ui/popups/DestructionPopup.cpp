#include "planet_ui/popups/DestructionPopup.h"

#include "planet_ui/MenuDialogs.h"
#include "planet_ui/RegionAnchors.h"
#include "platform/render/UIFollowTarget.h"
#include "platform/scene/FrameClock.h"
#include "platform/widgets/ProgressBar.h"
#include "world/regions/LandscapeTile.h"

namespace {

constexpr float HOLD_SECONDS = 2;

}  // namespace

void DestructionPopup::Init(LandscapeTile* tile) {
    m_Tile = tile;
    m_DestructionTimer = HOLD_SECONDS;
    m_ProgressBar->SetValue(0);
    Object()->SetActive(true);
    RegionAnchors::Follow(*m_FollowTarget, *tile, 0);
}

void DestructionPopup::Close() {
    Object()->SetActive(false);
}

void DestructionPopup::OnFrame() {
    m_DestructionTimer -= FrameClock::Delta();
    m_ProgressBar->SetValue(1 - m_DestructionTimer / HOLD_SECONDS);
    if (m_DestructionTimer <= 0) {
        // The ring is done with before the question comes, so no way of closing that can leave it stuck.
        Close();
        AskToDestroy();
    }
}

void DestructionPopup::AskToDestroy() {
    MenuDialogs::AskToDestroy(m_Tile.get());
}
