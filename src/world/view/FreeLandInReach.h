#pragma once

#include <QList>

#include "foundation/types/BuildingTypes.h"

class LandscapeTile;

/// Free land for a building that is to be linked with buildings that stand already, the ends of its links.
namespace FreeLandInReach {

/// The first of the ends that a building on the region could not link with, if any.
const LandscapeTile* EndOutOfReach(const LandscapeTile& region, const QList<const LandscapeTile*>& ends);
/// Free land within reach of every end comes first, plain land before a deposit, and the nearer to the base
/// in the order of its rings before the farther. Without any, the land nearest the farthest end; none without
/// free land.
const LandscapeTile* Find(EBuildingType kind, const QList<const LandscapeTile*>& ends);

}  // namespace FreeLandInReach
