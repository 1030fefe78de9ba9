/*
 * Loads the mission templates once, sorts them by name and hands them out as a whole, filtered or
 * at random. A second group of functions reads finished tasks to tell which buildings and raw
 * materials a planet must offer. NeedsBuildingData and NeedsProductData decide which field of a
 * task counts, both there and where tasks are created.
 */
#include "progression/missions/MissionGoalGenerator.h"

#include <map>

#include "platform/scene/Random.h"
#include "platform/text/Content.h"

namespace {

using enum EResourceType;

/// The goods into which each raw material goes, directly or by way of other goods.
const std::map<EResourceType, QList<EResourceType>> MADE_FROM = {
    {Ore, {ConstructionMaterials, ComputerParts, Robots, FusionEngines}},
    {Crystals, {ComputerParts, QuantumBatteries, Robots, FusionEngines}},
    {Gas, {QuantumBatteries, FusionEngines}},
};

}  // namespace

void MissionGoalGenerator::LoadAllTemplatesIfNeeded() {
    // An empty list counts as not loaded, so a file without templates is read again on the next
    // call.
    if (m_AllTemplates.isEmpty()) {
        m_AllTemplates = Content::Load<QList<MissionGoalTemplate>>("data/MissionTemplates.json");
        // Seeded sectors draw from this list, so its order must not depend on how the file is arranged.
        std::stable_sort(m_AllTemplates.begin(), m_AllTemplates.end(),
                         [](const auto& a, const auto& b) { return a.name < b.name; });
    }
}

const QList<MissionGoalTemplate>& MissionGoalGenerator::GetAllTemplates() {
    LoadAllTemplatesIfNeeded();
    return m_AllTemplates;
}

QList<const MissionGoalTemplate*> MissionGoalGenerator::GetAllAvailableMissionTemplates() {
    QList<const MissionGoalTemplate*> available;
    for (const MissionGoalTemplate& candidate : GetAllTemplates()) {
        if (candidate.AreMissionTemplateRequirementMet()) {
            // Points into m_AllTemplates, so that list must not change while a caller holds the
            // result.
            available.append(&candidate);
        }
    }
    return available;
}

const MissionGoalTemplate* MissionGoalGenerator::GetRandomMissionTemplate() {
    const QList<MissionGoalTemplate>& all = GetAllTemplates();
    return all.isEmpty() ? nullptr : &all[Random::Range(0, static_cast<int>(all.size()))];
}

bool MissionGoalGenerator::RequiresBuilding(const MissionTasks& tasks, EBuildingType building) {
    const auto requiresIt = [building](const MissionTaskData& task) {
        return NeedsBuildingData(task.TaskType) && task.BuildingType == building;
    };
    return requiresIt(tasks.Task1) || requiresIt(tasks.Task2);
}

bool MissionGoalGenerator::RequiresResource(const MissionTasks& tasks, EResourceType resource) {
    const auto goods = MADE_FROM.find(resource);
    const auto requiresIt = [&](const MissionTaskData& task) {
        // A task to sell Robots requires Ore and Crystals but not Gas, which does not list them. A
        // resource without an entry, such as Food, matches only a task for itself.
        const bool isIngredient = goods != MADE_FROM.end() && goods->second.contains(task.ProductType);
        return NeedsProductData(task.TaskType) && (task.ProductType == resource || isIngredient);
    };
    return requiresIt(tasks.Task1) || requiresIt(tasks.Task2);
}

bool MissionGoalGenerator::NeedsBuildingData(EMissionGoalTypes type) {
    return type == EMissionGoalTypes::BuildingsOfType;
}

bool MissionGoalGenerator::NeedsProductData(EMissionGoalTypes type) {
    return type == EMissionGoalTypes::ProductInStorage || type == EMissionGoalTypes::ProductSold;
}
