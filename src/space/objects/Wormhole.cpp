/*
 * Takes over a wormhole's settings from the sector data.
 */
#include "space/objects/Wormhole.h"

#include "platform/render/Math3D.h"

namespace {
constexpr float IN_OUT_DISTANCE = 12;
}  // namespace

void Wormhole::OnLoadFromSObjData(const SectorData::SObjData& data) {
    m_Jumpable = data.isJumpable;
    m_StartingWormhole = data.startingWormhole;
    // Only the direction of the helper counts: (0, 0, 5) becomes (0, 0, 12).
    m_InOutHelper = Vector::Normalized(data.helperPos) * IN_OUT_DISTANCE;
    // Completed also counts as discovered, so the ship can travel through it from the start.
    if (m_StartingWormhole) {
        SetState(ESpaceObjectState::Completed);
    }
}
