#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <map>

#include "foundation/types/BuildingTypes.h"

class LandscapeTile;
class PlanetView;
class TutorialHighlightObject_Base;
struct TutorialStep;

/// The named spots of a planet that tutorials point at: a free region, a region with ore, the region to
/// explore next, a storage of ore, and the latest building of each kind.
class PlanetTutorialTargets {
public:
    explicit PlanetTutorialTargets(PlanetView& planet) : m_Planet(planet) {}

    /// Moves on when its region has been built on, and is gone while there is no free one. While the guide
    /// has the player build there what she then asks to link, it lies within reach of the other ends; where
    /// no free land does, the player is told so and it goes to the nearest.
    void PlaceFreeRegion();
    /// Places the free region again when the guide goes on to another step, which may link other buildings.
    void FollowGuide();
    void PlaceOreRegion();
    void PlaceOreStorage();
    void PlaceUnexploredRegion();
    void PlaceBuilding(const LandscapeTile& region);
    /// A load finishes buildings in the order of their regions, not of their construction. Once their links
    /// are back, a building's target that marks a linked building moves to the latest one of its kind that
    /// has no link yet: a lesson that links the new one is then not led to one that is linked already.
    void PreferUnlinkedBuildings();
    /// Lets the targets on the two regions tell their tutorials.
    void ReportSelection(const LandscapeTile* previous, const LandscapeTile* selected) const;

private:
    struct GameWorldHighlightHelper {
        const LandscapeTile* tile = nullptr;
        QPointer<TutorialHighlightObject_Base> helper;
    };

    /// Without a region the target stays where it is.
    void Place(const QString& name, const LandscapeTile* region);
    /// Where a target stands, or would stand once the guide places it.
    const LandscapeTile* RegionOf(const QString& name) const;
    /// Answers whether the free region is where it should be, given the ends that it must reach.
    bool PlaceFreeRegionInReach(EBuildingType kind, const QList<const LandscapeTile*>& ends);

    PlanetView& m_Planet;
    std::map<QString, GameWorldHighlightHelper> m_HighlightHelpers;
    /// The ends that the free region was last placed to reach, and whether it does.
    QList<const LandscapeTile*> m_FreeRegionEnds;
    bool m_FreeRegionReachesEnds = true;
    /// What the player is told when the arrow comes to the free region, if anything.
    QString m_FreeRegionNotice;
    const TutorialStep* m_GuideStep = nullptr;
};
