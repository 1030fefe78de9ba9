/*
 * Keeps the books on the colonists: how many live here, how many fit and how many are without
 * work. The counts are adjusted step by step as colonists come, go or find work, and
 * CalculateColonistCapacity rebuilds them from the buildings. Workforce decides which buildings
 * gain or lose workers, while the code here keeps the unemployed count in step with its results.
 * The counts are unsigned, so subtractions are limited beforehand to keep them from wrapping.
 */
#include "planet_ui/GameWorldScreen.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/Hospital.h"
#include "world/buildings/Housing.h"
#include "world/economy/Workforce.h"

// Skips the display during catch-up, when many ticks may change the figures before the player
// looks.
void GameWorld::UpdatePopulationDisplay() const {
    if (!m_NeedToCatchup) {
        GameWorldScreen::UpdatePopulation();
    }
}

void GameWorld::CalculateColonistCapacity() {
    quint32 capacity = 0;
    quint32 count = 0;
    ForEachBuildingRunBy(EBehaviour::Housing, [&](Building& building) {
        auto& house = static_cast<Housing&>(building);
        capacity += house.GetHousingCapacity();
        count += house.GetColonistsLivingHereCount();
    });
    quint32 employed = 0;
    ForEachBuilding([&](const Building& building) { employed += building.GetCurrentWorkerCount(); });
    if (employed > count) {
        WORLD_LOG.Warning(
            QString("There are more colonists employed than there are colonists actually living here! "
                    "Employed: %1 Total: %2")
                .arg(employed)
                .arg(count));
        // With 50 employed but 40 living here, 10 workers are withdrawn. Setting employed to count
        // then gives 0 unemployed, where 40 - 50 would wrap to a huge number.
        m_Workforce->RemoveWorkersFromBuildings(employed - count);
        employed = count;
    }
    m_CurrentColonistCapacity = capacity;
    m_CurrentColonistCount = count;
    m_CurrentColonistsUnemployed = count - employed;
    m_RecalculateColonists = false;
    UpdatePopulationDisplay();
}

// New colonists start without work; AssignUnemployedWorkers finds them a place later.
void GameWorld::AddColonists(quint32 count) {
    m_CurrentColonistCount += count;
    MakeColonistsUnemployed(count);
}

void GameWorld::MakeColonistsUnemployed(quint32 count) {
    if (count > 0) {
        m_CurrentColonistsUnemployed += count;
        UpdatePopulationDisplay();
    }
}

void GameWorld::RemoveColonists(quint32 count) {
    if (count == 0) {
        return;
    }
    // The unemployed leave first. Removing 10 with 4 unemployed takes those 4 and withdraws 6 from
    // buildings; the 6 are not added to the unemployed, because they are leaving the colony.
    const quint32 idle = std::min(count, m_CurrentColonistsUnemployed);
    m_CurrentColonistCount -= std::min(count, m_CurrentColonistCount);
    m_CurrentColonistsUnemployed -= idle;
    if (count > idle) {
        m_Workforce->RemoveWorkersFromBuildings(count - idle);
    }
    UpdatePopulationDisplay();
}

void GameWorld::AssignUnemployedWorkers() {
    if (m_CurrentColonistsUnemployed == 0) {
        return;
    }
    // The cast relies on the priorities having the same numbers as the building categories they
    // stand for.
    const auto preferred = static_cast<EBuildingCategory>(m_CurrentWorkerDistributionPriority);
    if (const quint32 employed = m_Workforce->Employ(m_CurrentColonistsUnemployed, preferred); employed > 0) {
        m_CurrentColonistsUnemployed -= employed;
        UpdatePopulationDisplay();
    }
}

void GameWorld::ReassignWorkersToBuilding(Building* target) {
    // A target of zero is lifted first, because the number of workers to fetch is read from the
    // target below.
    if (target->GetWorkerTarget() == 0) {
        target->SetWorkerTarget(1);
    }
    // The target cannot ask for more workers than there are colonists. If the building already has
    // enough, the difference is zero or negative, MoveWorkersTo moves nobody and no warning
    // follows.
    const int reachable = std::min(target->GetWorkerTargetCount(), static_cast<int>(m_CurrentColonistCount));
    const int missing = m_Workforce->MoveWorkersTo(*target, reachable - target->GetCurrentWorkerCount());
    // The unemployed come by themselves in the next tick.
    if (missing > static_cast<int>(m_CurrentColonistsUnemployed)) {
        WORLD_LOG.Warning(
            QString("Couldn't move all workers to this building, but not sure why? There should have "
                    "been %1 more colonists available.")
                .arg(missing));
    }
}

void GameWorld::SetCurrentWorkerDistribution(EWorkerDistributionPriority priority) {
    using enum EWorkerDistributionPriority;
    // A value outside the known range falls back to Balanced, and the corrected value is what gets
    // saved.
    m_CurrentWorkerDistributionPriority =
        priority >= Residential && priority <= Industrial ? priority : Balanced;
    PlanetSave::LowFrequency()->m_DistributionPriorityEnumIndex =
        static_cast<int>(m_CurrentWorkerDistributionPriority);
    PlanetSave::LowFrequency()->Save();
}

float GameWorld::GetHospitalGrowthBonus() const {
    const Building* hospital = GetFinishedUniqueBuilding(EBehaviour::Hospital);
    return hospital ? static_cast<const Hospital*>(hospital)->GetHospitalGrowthModifier() : 1;
}
