/*
 * Hangs the current sector's station model on the rotation pivot, with the design chosen by the
 * sector index.
 */
#include "space/objects/SpaceStation.h"

#include "platform/scene/Scene.h"
#include "space/SpaceSupport.h"

namespace {
constexpr int STATION_DESIGNS = 3;
}  // namespace

QString SpaceStation::GetSpaceStationModelName() {
    // Index 4 gives 4 % 3 = 1 and so the name ending in "_01". A negative index is raised to 0
    // first, because its remainder could be negative.
    const int design = std::max(0, space::MapRecord().m_CurrentSectorIndex) % STATION_DESIGNS;
    return QString("SpaceMap/SpaceObjects/SpaceStation_%1").arg(design, 2, 10, QChar('0'));
}

void SpaceStation::OnLoadFromSObjData(const SectorData::SObjData& /*data*/) {
    Scene::Instantiate(GetSpaceStationModelName(), m_RotationPivot);
}
