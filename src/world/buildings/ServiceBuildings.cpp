// The buildings whose only work is to change figures elsewhere.

#include "foundation/Database.h"
#include "progression/skills/ModifierEffectManager.h"
#include "world/buildings/AtmosphericProcessor.h"
#include "world/buildings/CommunityPark.h"
#include "world/buildings/GalacticRevenueService.h"
#include "world/buildings/Hospital.h"
#include "world/buildings/SalineFiltrationPlant.h"
#include "world/buildings/SensorArray.h"

// The level counts from 1 and the array from 0, so level 3 reads FACTORS[2] and gives 0.6. A level
// outside 1 to MAX_UPGRADE_LEVEL gets the level 1 factor, 0.8, rather than an index outside the
// array. The array has four entries, so a higher MAX_UPGRADE_LEVEL needs more of them.
float SensorArray::GetExplorationModifier(int upgradeLevel) {
    constexpr std::array FACTORS{0.8f, 0.7f, 0.6f, 0.5f};
    return upgradeLevel >= 1 && upgradeLevel <= MAX_UPGRADE_LEVEL ? FACTORS[upgradeLevel - 1] : FACTORS[0];
}

// While under construction the answer is 1, which leaves the tax rate unchanged when
// GetPerColonistTaxRate multiplies by it.
float GalacticRevenueService::GetGRSTaxBonusModifier() const {
    return m_UnderConstruction ? 1 : Database::GetGRSTaxModifierValue(m_UpgradeLevel);
}

float Hospital::GetHospitalGrowthModifier() const {
    return m_UnderConstruction ? 1 : Database::GetHospitalGrowthModifierValue(m_UpgradeLevel);
}

QString CommunityPark::GetOutgoingAdjacencyEffectID() const {
    return "CommunityParkAdjacency_L" + QString::number(m_UpgradeLevel);
}

// Level 1 uses the bare name without a suffix, unlike the community park, which appends its level
// at level 1 too.
QString SalineFiltrationPlant::GetOutgoingAdjacencyEffectID() const {
    return m_UpgradeLevel > 1 ? "SalineFiltrationAdjacency_L" + QString::number(m_UpgradeLevel)
                              : "SalineFiltrationAdjacency";
}

void AtmosphericProcessor::OnConstructionFinished() {
    Building::OnConstructionFinished();
    ModifierEffectManager::InvalidateValues();
}

void AtmosphericProcessor::OnUpgraded() {
    ModifierEffectManager::InvalidateValues();
}

void AtmosphericProcessor::OnTearDownBuilding() {
    ModifierEffectManager::InvalidateValues();
}
