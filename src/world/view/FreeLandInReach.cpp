/*
 * Searches outward from the base, ring by ring, for the best free region for a building that must
 * link with given ends. Find ranks each buildable region and asks EndOutOfReach, which also
 * answers on its own which end is the obstacle. Distances are counted in hex steps.
 */
#include "world/view/FreeLandInReach.h"

#include <algorithm>
#include <tuple>

#include "world/GameWorld.h"
#include "world/regions/HexGrid.h"

namespace {

int StepsBetween(const LandscapeTile& one, const LandscapeTile& other) {
    return HexGrid::Distance({one.xPos, one.yPos}, {other.xPos, other.yPos});
}

int FarthestEnd(const LandscapeTile& region, const QList<const LandscapeTile*>& ends) {
    int farthest = 0;
    for (const LandscapeTile* end : ends) {
        farthest = std::max(farthest, StepsBetween(region, *end));
    }
    return farthest;
}

}  // namespace

const LandscapeTile* FreeLandInReach::EndOutOfReach(const LandscapeTile& region,
                                                    const QList<const LandscapeTile*>& ends) {
    const int range = GameWorld::GetBuildingConnectionRange();
    const auto far = std::ranges::find_if(ends, [&](const LandscapeTile* end) {
        const int steps = StepsBetween(region, *end);
        // Zero steps means the region is the end itself, which can't link with itself, so it
        // counts as out of reach too.
        return steps < 1 || steps > range;
    });
    return far != ends.end() ? *far : nullptr;
}

const LandscapeTile* FreeLandInReach::Find(EBuildingType kind, const QList<const LandscapeTile*>& ends) {
    const GameWorld& world = *GameWorld::Instance;
    const LandscapeTile& base = *world.GetCenterTile();
    const LandscapeTile* best = nullptr;
    std::tuple<bool, int, bool> bestRank;
    QList<LandscapeTile*> ring;
    // Rings start at 1, so the base's own tile is not a candidate, and the first empty ring ends
    // the search.
    for (int distance = 1; !(ring = world.GetRingAroundTile(base.xPos, base.yPos, distance, false)).isEmpty();
         ++distance) {
        for (const LandscapeTile* region : ring) {
            if (!region->CanBuildBuilding(kind)) {
                continue;
            }
            const bool isOutOfReach = EndOutOfReach(*region, ends) != nullptr;
            // Tuples compare left to right and false sorts before true. A deposit in reach (false,
            // 0, true) therefore beats plain land out of reach (true, 3, false).
            const std::tuple rank{isOutOfReach, isOutOfReach ? FarthestEnd(*region, ends) : 0,
                                  region->GetResourceType() != EResourceType::None};
            // Strictly less, so on a tie the region found first, in the nearer ring, stays.
            if (!best || rank < bestRank) {
                best = region;
                bestRank = rank;
            }
        }
    }
    return best;
}
