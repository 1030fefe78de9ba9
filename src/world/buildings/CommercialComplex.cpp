/*
 * Turns the planet's commercial task into money. The output at full staff is worked out from the
 * level, the output scale and the task, and each tick scales it by the workers and pays it into
 * the world. The task is held by the world, so every complex follows the same one.
 */
#include "world/buildings/CommercialComplex.h"

#include "foundation/Database.h"
#include "world/GameWorld.h"

bool CommercialComplex::HasActiveTask() const {
    return m_World.GetCommercialCenterActiveTaskIndex() >= 0;
}

float CommercialComplex::GetRemainingTaskDuration() const {
    return HasActiveTask() ? m_World.GetCommercialCenterRemainingTaskDuration() : -1;
}

void CommercialComplex::CalculateTickProductionData() {
    if (const auto task = Database::GetCommercialTaskInfo(m_World.GetCommercialCenterActiveTaskIndex())) {
        const float levelScale =
            Database::GetProductionScaleFromBuildingLevel(m_UpgradeLevel, GetBuildingType());
        // Without a task the old value stays, so OnUpdateTick asks for the task again before it
        // pays.
        m_OutputWhenStaffed = levelScale * GetOutputScale() * task->CashPerTickOutput;
    }
}

void CommercialComplex::OnUpdateTick() {
    m_ProductionData.perTickOutput = GetWorkerProductionScale() * m_OutputWhenStaffed;
    m_ProducedLastTick = HasActiveTask() ? m_ProductionData.perTickOutput : 0;
    if (m_ProducedLastTick > 0) {
        m_World.AddMoneyFromTickProduction(m_ProducedLastTick);
    }
}

BuildingErrorStatus CommercialComplex::FindOwnError() const {
    return HasActiveTask() ? BuildingErrorStatus::NoError : BuildingErrorStatus::NoCommercialTaskAssigned;
}
