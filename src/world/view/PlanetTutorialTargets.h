#pragma once

#include <QPointer>
#include <QString>
#include <map>

class LandscapeTile;
class PlanetView;
class TutorialHighlightObject_Base;

/// The named spots of a planet that tutorials point at: a free region, a region with ore, the region to
/// explore next, a storage of ore, and the latest building of each kind.
class PlanetTutorialTargets {
public:
    explicit PlanetTutorialTargets(PlanetView& planet) : m_Planet(planet) {}

    /// Moves on when its region has been built on, and is gone while there is no free one.
    void PlaceFreeRegion();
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

    PlanetView& m_Planet;
    std::map<QString, GameWorldHighlightHelper> m_HighlightHelpers;
};
