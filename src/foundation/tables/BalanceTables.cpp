/*
 * Answers what the game asks of its balance tables, and fills them entry by entry. The getters
 * turn a count, level, sector or ring into a list index and settle what happens outside the list:
 * prices and times go on in a straight line, level factors double, quest amounts and upgrade
 * prices stay at the last entry. A missing entry gives a harmless default, in several cases with a
 * log line, so a getter can be asked even when a table is incomplete. The ring getters and setters
 * share one lookup from resource or terrain to the list that holds it.
 */
#include "foundation/tables/BalanceTables.h"

#include <algorithm>

#include "platform/scene/Maths.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("Database");
constexpr int SECTORS_PER_BAND = 10;
constexpr int FALLBACK_QUEST_AMOUNT = 100;

// The index is a count from 0, so the first entry is for having none yet. Past the end, the last
// step is repeated: for 10, 20, 35 the step is 15, and index 4 gives 35 + 15 * 2 = 65. A list of
// one entry has no step and gives that entry for every index from 0 up; an empty list or a
// negative index gives 0.
int ContinuedEntry(const QList<int>& list, int index) {
    if (index < 0 || list.isEmpty()) {
        return 0;
    }
    if (index < list.size() || list.size() == 1) {
        return list.value(index, list.last());
    }
    const int step = list.last() - list[list.size() - 2];
    return list.last() + step * static_cast<int>(index - list.size() + 1);
}

// The key is the kind's name plus the suffix, as in "Farm_Cost". If the residential list is
// missing too, the result is empty and `ContinuedEntry` makes 0 of it.
QList<int> ListOf(const QMap<QString, QList<int>>& lists, EBuildingType type, const char* suffix) {
    if (const auto found = lists.find(EnumName(type) + suffix); found != lists.end()) {
        return *found;
    }
    LOG.Warning(QString("%1 for building type %2 not in table. Falling back to residential table instead")
                    .arg(suffix, EnumName(type)));
    return lists.value(EnumName(EBuildingType::Residential) + suffix);
}

// The pointer leads into the table's own list, so it holds only until that list changes.
const UniqueBuildingsDataTable::ConstructionData* FindUnique(const UniqueBuildingsDataTable& table,
                                                             EBuildingType type) {
    for (const auto& entry : table.m_BuildingInfo) {
        if (entry.BuildingType == type) {
            return &entry;
        }
    }
    LOG.Error("No price set up for building type " + EnumName(type));
    return nullptr;
}

// Levels count from 1, so level 1 reads index 0. With four entries ending in 1.5, level 5 and
// every later one give 3. A level below 1 or an empty list gives 1, which leaves the multiplied
// value as it was.
float ModifierForLevel(const QList<float>& perLevel, int level, const char* building) {
    if (level < 1 || perLevel.isEmpty()) {
        LOG.Error(QString("Being given wrong level for %1 building. Check issue.").arg(building));
        return 1;
    }
    return perLevel.value(level - 1, 2 * perLevel.last());
}

using Rings = QList<PlanetGenerationTable::ResourceGenerationInfo>;
using RingsMember = Rings PlanetGenerationTable::*;

// A pointer to member names the list without naming a table, so the same lookup serves reading
// from a const table and writing to another. Callers must expect null for a resource that has no
// rings.
RingsMember RingsOf(EResourceType resource) {
    switch (resource) {
        case EResourceType::Ore: return &PlanetGenerationTable::m_Ore;
        case EResourceType::Crystals: return &PlanetGenerationTable::m_Crystal;
        case EResourceType::Gas: return &PlanetGenerationTable::m_Gas;
        default: LOG.Error("Resource " + EnumName(resource) + " not supported."); return nullptr;
    }
}

RingsMember RingsOf(ETerrainType terrain) {
    switch (terrain) {
        case ETerrainType::Lake: return &PlanetGenerationTable::m_Lakes;
        case ETerrainType::Mountain: return &PlanetGenerationTable::m_Mountains;
        default: LOG.Error("Terrain " + EnumName(terrain) + " not supported."); return nullptr;
    }
}

int CountInRing(const PlanetGenerationTable& table, RingsMember rings, int ringIndex,
                EResourcePrevalence prevalence) {
    // The counts lie in the order low, medium, high, and the prevalence's number less one is the
    // index. A ring or prevalence outside the lists gives 0, because `value` answers with a
    // default instead of reading past the end.
    return rings ? (table.*rings).value(ringIndex).m_RingAmount.value(static_cast<int>(prevalence) - 1) : 0;
}

void SetRing(PlanetGenerationTable& table, RingsMember rings, int ringIndex, QList<int> amounts) {
    if (!rings) {
        return;
    }
    Rings& list = table.*rings;
    // The list only grows, so rings may be set in any order; a ring that was skipped has no
    // amounts and counts as 0. The index must not be negative.
    list.resize(std::max<qsizetype>(list.size(), ringIndex + 1));
    list[ringIndex].m_RingAmount = std::move(amounts);
}

// Ring n, counted from 1, has 6 * n regions, so the seventh has 42. A count of 21 gives 50, and 5
// gives 11.9, rounded to 12.
int PercentOfOuterRing(int count) {
    constexpr float OUTER_RING_REGIONS = 6 * PlanetGenerationTable::RING_COUNT;
    return RoundToInt(static_cast<float>(count) * 100 / OUTER_RING_REGIONS);
}

}  // namespace

quint32 BuildTimeDataTable::GetBuildTimeInSeconds(int buildCount, EBuildingType buildingType) const {
    return ContinuedEntry(ListOf(m_Lists, buildingType, TIMES), buildCount);
}

int BuildTimeDataTable::GetBuildCostForBuilding(int buildCount, EBuildingType buildingType) const {
    return ContinuedEntry(ListOf(m_Lists, buildingType, COSTS), buildCount);
}

quint32 DiscoveryPricesTable::GetExplorationPrice(int tileCount) const {
    return ContinuedEntry(m_Prices, tileCount);
}

quint32 DiscoveryPricesTable::GetExplorationTimeInSeconds(int tileCount) const {
    return ContinuedEntry(m_Times, tileCount);
}

int UniqueBuildingsDataTable::GetConstructionPrice(EBuildingType buildingType) const {
    const ConstructionData* entry = FindUnique(*this, buildingType);
    return entry ? entry->ConstructionCost : 0;
}

int UniqueBuildingsDataTable::GetConstructionTime(EBuildingType buildingType) const {
    const ConstructionData* entry = FindUnique(*this, buildingType);
    // One second rather than none for a building without an entry.
    return entry ? entry->ConstructionTimeInSec : 1;
}

void UniqueBuildingsDataTable::AddBuildingConstructionData(EBuildingType buildingType, int constructionCost,
                                                           int constructionTimeInSec) {
    // Removing the old entry first keeps one entry for each type; `FindUnique` would stop at the
    // old one and never see the new.
    m_BuildingInfo.removeIf(
        [&](const ConstructionData& entry) { return entry.BuildingType == buildingType; });
    m_BuildingInfo.append({buildingType, constructionCost, constructionTimeInSec});
}

int TradePortDataTable::GetQuestTaskAmountForProduct(EResourceType product, int sectorIndex) const {
    if (product <= EResourceType::None) {
        return 0;
    }
    const QList<int> amounts = m_QuestTaskAmounts.value(static_cast<int>(product)).m_Amounts;
    if (amounts.isEmpty()) {
        LOG.Error(QString("There are no TradePort quest targets set up for product %1 for sector %2")
                      .arg(EnumName(product))
                      .arg(sectorIndex));
        return FALLBACK_QUEST_AMOUNT;
    }
    // Sectors 0 to 9 read the first amount, 10 to 19 the second. With three amounts, sector 47
    // asks for index 4 and gets the last. A negative sector counts as 0.
    return amounts.value(std::max(sectorIndex, 0) / SECTORS_PER_BAND, amounts.last());
}

void TradePortDataTable::AddQuestTargets(EResourceType product, const QList<int>& amounts) {
    const int index = static_cast<int>(product);
    // The product's number is the index, so products in between get empty amounts, which the
    // getter reports as not set up. Setting a product again replaces its amounts.
    m_QuestTaskAmounts.resize(std::max<qsizetype>(m_QuestTaskAmounts.size(), index + 1));
    m_QuestTaskAmounts[index].m_Amounts = amounts;
}

float GRSDataTable::GetTaxModifierForLevel(int level) const {
    return ModifierForLevel(m_TaxModifierPerLevel, level, "GRS");
}

void GRSDataTable::SetTaxModifier(float level1, float level2, float level3, float level4) {
    LOG.Info(
        QString::asprintf("Setting GRS Tax Modifiers to %g, %g, %g and %g", level1, level2, level3, level4));
    m_TaxModifierPerLevel = {level1, level2, level3, level4};
}

float HospitalDataTable::GetGrowthModifierForLevel(int level) const {
    return ModifierForLevel(m_GrowthModifierPerLevel, level, "Hospital");
}

int HospitalDataTable::GetBuildPrice(int currentCount) const {
    return ContinuedEntry(m_BuildPrices, currentCount);
}

HospitalDataTable::UpgradeResources HospitalDataTable::GetUpgradeResourceTypes(int currentLevel) const {
    return m_UpgradeResources.value(currentLevel);
}

HospitalDataTable::UpgradePrices HospitalDataTable::GetBuildingUpgradePrices(int currentLevel,
                                                                             int numBuildings) const {
    // Upgrades start from level 1 or 2 only; any other level costs nothing here.
    if (currentLevel != 1 && currentLevel != 2) {
        return {};
    }
    const QList<UpgradePrices>& prices = currentLevel == 1 ? m_UpgradePricesLevel2 : m_UpgradePricesLevel3;
    // Beyond the last row the price stays the same, unlike the build price, which goes on rising.
    // With four rows, ten buildings read row 3. An empty list makes the index -1, for which
    // `value` gives zero costs.
    return prices.value(std::min<qsizetype>(numBuildings, prices.size() - 1));
}

void HospitalDataTable::SetGrowthRate(float level1, float level2, float level3, float level4) {
    LOG.Info(QString::asprintf("Setting Hospital Growth Rate Modifiers to %g, %g, %g and %g", level1, level2,
                               level3, level4));
    m_GrowthModifierPerLevel = {level1, level2, level3, level4};
}

void HospitalDataTable::SetUpgradeResources(EResourceType level2_resourceOne,
                                            EResourceType level2_resourceTwo,
                                            EResourceType level3_resourceOne,
                                            EResourceType level3_resourceTwo) {
    m_UpgradeResources = {{level2_resourceOne, level2_resourceTwo}, {level3_resourceOne, level3_resourceTwo}};
}

void HospitalDataTable::AddBuildPrice(int price) {
    m_BuildPrices.append(price);
}

void HospitalDataTable::AddUpgradeNumbers(int level2_Price, int level2_ResCount, int level3_Price,
                                          int level3_ResCount) {
    // One call adds a row to both lists, so they keep the same length and a row number means the
    // same count of buildings in each. The order of the calls is therefore the order of the
    // counts.
    m_UpgradePricesLevel2.append({level2_Price, level2_ResCount});
    m_UpgradePricesLevel3.append({level3_Price, level3_ResCount});
}

int PlanetGenerationTable::GetResourceCountInRing(EResourceType resourceType, int ringIndex,
                                                  EResourcePrevalence prevalence) const {
    return CountInRing(*this, RingsOf(resourceType), ringIndex, prevalence);
}

int PlanetGenerationTable::GetTerrainCountInRing(ETerrainType terrainType, int ringIndex,
                                                 EResourcePrevalence prevalence) const {
    return CountInRing(*this, RingsOf(terrainType), ringIndex, prevalence);
}

int PlanetGenerationTable::GetResourceProbability(EResourceType resourceType,
                                                  EResourcePrevalence prevalence) const {
    // The last index is `RING_COUNT - 1`, as rings are counted from 0 here.
    return PercentOfOuterRing(GetResourceCountInRing(resourceType, RING_COUNT - 1, prevalence));
}

int PlanetGenerationTable::GetTerrainProbability(ETerrainType terrainType,
                                                 EResourcePrevalence prevalence) const {
    return PercentOfOuterRing(GetTerrainCountInRing(terrainType, RING_COUNT - 1, prevalence));
}

void PlanetGenerationTable::SetResourceTypeAmountForRing(EResourceType resourceType, int ringIndex, int low,
                                                         int med, int high) {
    SetRing(*this, RingsOf(resourceType), ringIndex, {low, med, high});
}

void PlanetGenerationTable::SetTerrainTypeAmountForRing(ETerrainType terrainType, int ringIndex, int low,
                                                        int med, int high) {
    SetRing(*this, RingsOf(terrainType), ringIndex, {low, med, high});
}

void ProductionDataTable::ProductionDetails::AddIngredient(EResourceType newIngredient, float count) {
    // A caller with fewer ingredients can pass None for the rest without leaving an empty entry in
    // the list.
    if (newIngredient != EResourceType::None) {
        m_Ingredients.append({newIngredient, count});
    }
}
