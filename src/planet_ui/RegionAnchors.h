#pragma once

#include <QString>

class LandscapeTile;
class SceneObject;
class UIFollowTarget;

/// Ties what the planet screen shows to places in the 3D view.
namespace RegionAnchors {

/// Builds a 3D template on a region. It goes away with the planet at the latest. None without a view.
SceneObject* Place(const QString& templatePath, const LandscapeTile& tile);

/// Both put the follower's item in its place at once.
void Follow(UIFollowTarget& follower, SceneObject* attachPoint);
void Follow(UIFollowTarget& follower, const LandscapeTile& tile, float heightAboveGround);

}  // namespace RegionAnchors
