#pragma once

#include <QString>

#include "foundation/types/BuildingTypes.h"

class LandscapeTile;

/// Which model or template shows what. An empty path means that there is nothing to show.
namespace RegionModels {

/// The ground and whatever stands still on it, in the planet's climate.
QString Ground(const LandscapeTile& region);
/// Bare land: under the landing base and under a hologram.
QString BareLand();
QString MainBase();
/// Lies under a region on the coast and shows along its sea sides.
QString Beach();
/// What moves on a region that has no finished building: the drone, the building site, a gas vent.
QString Decoration(const LandscapeTile& region);
/// The moving parts of a finished building.
QString Extras(EBuildingType type);
/// The sign over a building in trouble (`BuildingTrouble`); its picture follows the trouble's name.
QString StatusMarker(const QString& trouble);
QString ProductPlate(EResourceType product);
QString PreviewMesh(EBuildingType type);
/// The model itself or, with a warning, the stand-in for a missing one.
QString OrStandIn(const QString& model);

}  // namespace RegionModels
