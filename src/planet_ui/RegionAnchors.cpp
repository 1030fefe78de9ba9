/*
 * Places templates on landscape tiles and ties UI items to points in the 3D view; the tile
 * overload of Follow works out an offset and hands over to the other.
 */
#include "planet_ui/RegionAnchors.h"

#include "platform/render/Transform.h"
#include "platform/render/UIFollowTarget.h"
#include "world/GameWorld.h"
#include "world/view/PlanetView.h"

namespace RegionAnchors {

SceneObject* Place(const QString& templatePath, const LandscapeTile& tile) {
    const PlanetView* view = GameWorld::Instance->View();
    return view ? view->Spawn(templatePath, tile.GetWorldPosition()) : nullptr;
}

void Follow(UIFollowTarget& follower, SceneObject* attachPoint) {
    follower.target = attachPoint;
    follower.SetEnabled(true);
    follower.Follow();
}

void Follow(UIFollowTarget& follower, const LandscapeTile& tile, float heightAboveGround) {
    SceneObject* pivot = tile.GetPivotAttachPoint();
    // The offset counts from the pivot: ground at height 2, plus 3, less a pivot at height 4,
    // gives 1. It must be set before the item is placed.
    follower.offset = tile.GetWorldPosition() + Vector::Up * heightAboveGround - Transform(pivot).Position();
    Follow(follower, pivot);
}

}  // namespace RegionAnchors
