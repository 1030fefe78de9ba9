/*
 * Chooses at random which workplaces gain or lose workers, one worker at a time. Gather sorts the
 * workplaces into a first tier and a reserve that is called up only when the first is used up, and
 * each public method then draws from the list until its count is met or no candidate is left. The
 * lists are members rebuilt by Gather, so nothing carries over between calls. The colony's count
 * of unemployed is not touched here; callers adjust it from the results.
 */
#include "world/economy/Workforce.h"

#include "foundation/Database.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/scene/Random.h"
#include "world/GameWorld.h"

namespace {

/// The kinds that need workers, in the order of the kinds.
const QList<EBuildingType>& Workplaces() {
    // Built once, on the first call, so the building kinds must be complete by then; later changes
    // to them would not show.
    static const QList<EBuildingType> WORKPLACES = [] {
        QList<EBuildingType> kinds;
        for (const auto& [type, kind] : BuildingKinds().Entries()) {
            if (kind.IsWorkplace()) {
                kinds.append(type);
            }
        }
        return kinds;
    }();
    return WORKPLACES;
}

bool IsFarm(const Building& building) {
    return building.IsRunBy(EBehaviour::Farm);
}

}  // namespace

// Fills both lists by asking tierOf about each workplace; Tier::Neither leaves a building out. If
// nothing is in the first tier, the reserve moves up at once, so an empty candidate list
// afterwards means that there is nobody to draw from.
template <class Classify>
void Workforce::Gather(Classify tierOf) {
    m_Candidates.clear();
    m_Reserve.clear();
    m_IsUsingReserve = false;
    for (const EBuildingType type : Workplaces()) {
        for (Building* building : m_World.GetBuildingsOfType(type)) {
            if (const Tier tier = tierOf(*building); tier != Tier::Neither) {
                (tier == Tier::First ? m_Candidates : m_Reserve).push_back(building);
            }
        }
    }
    CallReserveIfEmpty();
}

void Workforce::CallReserveIfEmpty() {
    if (m_Candidates.empty()) {
        // The swap leaves the reserve empty, so once these candidates are used up too, the next
        // call swaps in an empty list and the loops end.
        m_Candidates.swap(m_Reserve);
        m_IsUsingReserve = true;
    }
}

// Needs at least one candidate, which the loops check before each draw.
size_t Workforce::Draw() const {
    return Random::Range(0, static_cast<int>(m_Candidates.size()));
}

// Draws again only once and accepts the second result whatever it is, so spared buildings become
// less likely but not impossible. If half the candidates are spared, a quarter of the results
// still fall on them.
template <class Predicate>
size_t Workforce::DrawAgainIf(size_t index, Predicate isSpared) const {
    return isSpared(*m_Candidates[index]) ? Draw() : index;
}

// The lots are uniform, so the order of the list is of no account.
void Workforce::Strike(size_t index) {
    // Filling the gap with the last entry avoids shifting the rest, but it changes the order, so
    // an index drawn earlier is no longer valid after this.
    m_Candidates[index] = m_Candidates.back();
    m_Candidates.pop_back();
    CallReserveIfEmpty();
}

quint32 Workforce::Employ(quint32 unemployed, EBuildingCategory preferred) {
    Gather([preferred](const Building& building) {
        if (!building.IsLookingForWorkers()) {
            return Tier::Neither;
        }
        // Without a preferred category every building that is looking goes to the reserve, which
        // Gather calls up at once.
        const bool isPreferred =
            preferred != EBuildingCategory::None &&
            Database::GetBuildingCategoryOfBuilding(building.GetBuildingType()) == preferred;
        return isPreferred ? Tier::First : Tier::Reserve;
    });
    quint32 employed = 0;
    for (; employed < unemployed && !m_Candidates.empty(); ++employed) {
        // Worked out for each worker, because the reserve may be called up in the middle of the
        // loop. From then on, a draw that misses a farm is repeated once.
        const bool favoursFarms = m_IsUsingReserve || preferred == EBuildingCategory::Industrial;
        const size_t index =
            DrawAgainIf(Draw(), [&](const Building& building) { return favoursFarms && !IsFarm(building); });
        m_Candidates[index]->AssignWorker(1);
        // A building stays in the draw until it stops looking, so it can receive several workers
        // in one call.
        if (!m_Candidates[index]->IsLookingForWorkers()) {
            Strike(index);
        }
    }
    return employed;
}

void Workforce::RemoveWorkersFromBuildings(quint32 count) {
    Gather([](const Building& building) {
        if (building.GetCurrentWorkerCount() == 0) {
            return Tier::Neither;
        }
        // Farms are the last to lose workers: they are drawn only when the other workplaces have
        // none left.
        return IsFarm(building) ? Tier::Reserve : Tier::First;
    });
    for (; count > 0 && !m_Candidates.empty(); --count) {
        const size_t index = Draw();
        m_Candidates[index]->RemoveWorkers(1);
        if (m_Candidates[index]->GetCurrentWorkerCount() == 0) {
            Strike(index);
        }
    }
}

int Workforce::MoveWorkersTo(Building& target, int count) {
    const auto isOfSameKind = [&](const Building& building) {
        return building.GetBuildingType() == target.GetBuildingType();
    };
    Gather([&](const Building& building) {
        // The target itself is left out, or its own workers could be taken away and handed
        // straight back.
        if (&building == &target || building.GetCurrentWorkerCount() == 0) {
            return Tier::Neither;
        }
        return IsFarm(building) || isOfSameKind(building) ? Tier::Reserve : Tier::First;
    });
    for (; count > 0 && !m_Candidates.empty(); --count) {
        // The repeats matter only in the reserve, since the first tier holds neither farms nor the
        // target's kind. The farm test comes last, so sparing farms weighs more than sparing the
        // same kind.
        const size_t index = DrawAgainIf(DrawAgainIf(Draw(), isOfSameKind), IsFarm);
        m_Candidates[index]->RemoveWorkers(1);
        target.AssignWorker(1);
        if (m_Candidates[index]->GetCurrentWorkerCount() == 0) {
            Strike(index);
        }
    }
    // What is left is the number that could not be moved: asked for 5 with 3 workers to be had
    // elsewhere, the answer is 2. A count of zero or less comes back unchanged.
    return count;
}
