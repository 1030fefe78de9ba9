#pragma once

#include <vector>

#include "foundation/types/BuildingTypes.h"

class Building;
class GameWorld;

/// Moves workers into, out of and between buildings, one at a time and by lot. The draws favour farms, so
/// that a colony short of hands keeps eating. The lists are members only so that a tick allocates nothing.
class Workforce {
public:
    explicit Workforce(const GameWorld& world) : m_World(world) {}

    /// Fills open places, those of the preferred category first. Answers how many found work.
    quint32 Employ(quint32 unemployed, EBuildingCategory preferred);
    /// Takes workers away; farms lose theirs last.
    void RemoveWorkersFromBuildings(quint32 count);
    /// Takes workers from other buildings, last from farms and from the target's own kind. Answers how many
    /// are missing.
    int MoveWorkersTo(Building& target, int count);

private:
    enum class Tier { Neither, First, Reserve };

    template <class Classify>
    void Gather(Classify tierOf);
    size_t Draw() const;
    /// Draws once more if the first lot falls on a building of which `isSpared` holds; the second lot stands.
    template <class Predicate>
    size_t DrawAgainIf(size_t index, Predicate isSpared) const;
    void Strike(size_t index);
    void CallReserveIfEmpty();

    const GameWorld& m_World;
    std::vector<Building*> m_Candidates;
    std::vector<Building*> m_Reserve;
    bool m_IsUsingReserve = false;
};
