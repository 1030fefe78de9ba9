/*
 * Checks the balance tables and the duration and name texts that Database hands out. The table
 * tests mostly fill a default-constructed BalanceTables by hand, so the expected figures follow
 * from the numbers set a few lines above them. Lookups without an entry answer with a neutral
 * value and in some cases log an error; TakeErrors collects and clears those errors, so each count
 * covers just the calls since the last one. The language is shared state, and the tests that
 * switch it set it back to English at their end.
 */
#include "foundation/Database.h"
#include "foundation/SaveGame.h"
#include "foundation/tables/ModifierEffectsTable.h"
#include "platform/text/Localization.h"
#include "tests/support/SceneTest.h"

namespace {

using DatabaseTest = SceneTest;

TEST_F(DatabaseTest, TheShippedTablesAreSoundAndFaultsAreNamed) {
    BalanceTables tables = BalanceTables::Load();
    // The loaded data has to be free of faults first, since the check below merely looks for names
    // in the joined report and couldn't tell a planted fault from an earlier one.
    EXPECT_EQ(tables.VerifyDataIntegrity(), QStringList());

    // A single entry leaves no last step from which longer lists are continued.
    tables.m_BuildTimeDataTable.m_Lists["Farm_Cost"] = {100};
    // The fault is expected under FusionEngines, so this relies on that product being the last of
    // the list.
    tables.m_ProductionDataTable.m_ProductionDetails.last().AddIngredient(EResourceType::Gas, 1);
    // The index counts from zero and the report from one: index 0 comes back as "ring 1".
    tables.m_PlanetGenerationTable.SetTerrainTypeAmountForRing(ETerrainType::Lake, 0, 0, 1, 6);
    CommerceTable& commerce = tables.m_CommerceTable;
    commerce.m_TaxPerColonistPerMinute = 0;
    // The missing task is reported against the list as a whole, with a colon right after its name,
    // while the zero duration below is reported against task 1, counted from one.
    commerce.m_CommercialTasks.removeLast();
    commerce.m_CommercialTasks.first().m_DurationInSeconds = 0;
    // Every quest must fit into the port.
    commerce.m_TradePortCapacity = 1000;
    // All faults are planted before the one call, so the verification has to go on past the first
    // fault it meets.
    const QString faults = tables.VerifyDataIntegrity().join('\n');
    for (const char* place : {"build_times.json: Farm_Cost", "production.json: FusionEngines",
                              "planet_generation.json: ring 1", "commerce.json: m_TaxPerColonistPerMinute",
                              "commerce.json: m_CommercialTasks:", "commerce.json: m_CommercialTasks 1",
                              "trade_port.json: Food"}) {
        EXPECT_TRUE(faults.contains(place)) << place;
    }
}

TEST_F(DatabaseTest, TablesAnswerPastTheirEnds) {
    BalanceTables tables;
    tables.m_BuildTimeDataTable.m_Lists["Farm_Cost"] = {100, 150, 225};
    // The count is a zero-based index, and a negative one costs nothing. Past the list the last
    // step goes on: 225 - 150 = 75, so index 3 costs 300 and index 5 costs 225 + 3 * 75 = 450.
    for (const auto& [count, cost] : {std::pair(-1, 0), {2, 225}, {3, 300}, {5, 450}}) {
        EXPECT_EQ(tables.m_BuildTimeDataTable.GetBuildCostForBuilding(count, EBuildingType::Farm), cost);
    }
    tables.m_TradePortDataTable.AddQuestTargets(EResourceType::Ore, {1, 2, 3, 4, 5});
    // One target serves ten sectors: 37 / 10 gives index 3, the fourth target. Sector 99 would be
    // index 9 and takes the last target instead.
    for (const auto& [sector, amount] : {std::pair(0, 1), {9, 1}, {37, 4}, {99, 5}}) {
        EXPECT_EQ(tables.m_TradePortDataTable.GetQuestTaskAmountForProduct(EResourceType::Ore, sector),
                  amount);
    }
    tables.m_GRSDataTable.SetTaxModifier(1.1F, 1.2F, 1.3F, 1.4F);
    // Level 5 doubles the fourth modifier, 2 * 1.4.
    EXPECT_FLOAT_EQ(tables.m_GRSDataTable.GetTaxModifierForLevel(5), 2.8F);
    // Just the ratio to level 1 is fixed, so a change of the base rate alone keeps this valid.
    EXPECT_EQ(Database::GetProductionPerTick(EResourceType::Ore, 9),
              2.5F * Database::GetProductionPerTick(EResourceType::Ore, 1));
    EXPECT_EQ(Database::GetProductionPerTick(EResourceType::Ore, 0), 0);
}

TEST_F(DatabaseTest, LookupsAnswerMissingEntriesWithTheirNeutralValues) {
    BalanceTables tables;
    DiscoveryPricesTable& exploration = tables.m_DiscoveryPriceTable;
    exploration.m_Prices = {10, 25};
    exploration.m_Times = {60, 90, 100};
    // The two lists differ in length, and each is continued from its own end. Index 5 costs 25 + 4
    // * 15 = 85 but takes 100 + 3 * 10 = 130 seconds; index 2 is already past the prices and still
    // within the times.
    for (const auto& [index, price, time] :
         {std::tuple(-1, 0U, 0U), {0, 10U, 60U}, {1, 25U, 90U}, {2, 40U, 100U}, {5, 85U, 130U}}) {
        EXPECT_EQ(exploration.GetExplorationPrice(index), price) << index;
        EXPECT_EQ(exploration.GetExplorationTimeInSeconds(index), time) << index;
    }
    tables.m_BuildTimeDataTable.m_Lists["Residential_Time"] = {30, 60};
    // No hospital list is set, and the answer comes from the residential times: 60 + 2 * 30 = 120
    // for index 3.
    EXPECT_EQ(tables.m_BuildTimeDataTable.GetBuildTimeInSeconds(3, EBuildingType::Hospital), 120U);

    UniqueBuildingsDataTable& unique = tables.m_UniqueBuildingsDataTable;
    unique.AddBuildingConstructionData(EBuildingType::GRS, 100, 5);
    // Adding the same building again replaces its entry.
    unique.AddBuildingConstructionData(EBuildingType::GRS, 200, 6);
    EXPECT_EQ(unique.m_BuildingInfo.size(), 1);
    EXPECT_EQ(std::pair(unique.GetConstructionPrice(EBuildingType::GRS),
                        unique.GetConstructionTime(EBuildingType::GRS)),
              std::pair(200, 6));
    // A building without an entry costs nothing but still takes 1 second, and each of the two
    // lookups logs an error.
    EXPECT_EQ(std::pair(unique.GetConstructionPrice(EBuildingType::Hospital),
                        unique.GetConstructionTime(EBuildingType::Hospital)),
              std::pair(0, 1));
    EXPECT_EQ(TakeErrors().size(), 2);

    TradePortDataTable& quests = tables.m_TradePortDataTable;
    quests.AddQuestTargets(EResourceType::Robots, {7, 8});
    // None is a valid question with the answer 0. A product without targets answers 100 and logs
    // an error. Sector 15 is index 1, the second target of the robots.
    for (const auto& [product, amount, errors] : {std::tuple(EResourceType::None, 0, 0),
                                                  {EResourceType::Cash, 100, 1},
                                                  {EResourceType::Crystals, 100, 1},
                                                  {EResourceType::Robots, 8, 0}}) {
        EXPECT_EQ(quests.GetQuestTaskAmountForProduct(product, 15), amount) << int(product);
        EXPECT_EQ(TakeErrors().size(), errors);
    }

    HospitalDataTable& hospital = tables.m_HospitalDataTable;
    hospital.SetGrowthRate(1, 2, 3, 4);
    // Level 5 doubles the fourth rate, as with the taxes. Level 0 answers the neutral factor 1 and
    // is the one that logs the error counted below.
    for (const auto& [level, modifier] : {std::pair(2, 2.0F), {4, 4.0F}, {5, 8.0F}, {0, 1.0F}}) {
        EXPECT_FLOAT_EQ(hospital.GetGrowthModifierForLevel(level), modifier) << level;
    }
    EXPECT_EQ(TakeErrors().size(), 1);
    // Each call adds a row: the two costs of level 1, then the two of level 2. Row 5 is past the
    // end and takes the last row, hence 20, while level 3 has no costs and answers 0.
    hospital.AddUpgradeNumbers(10, 1, 30, 3);
    hospital.AddUpgradeNumbers(20, 2, 40, 4);
    EXPECT_EQ(hospital.GetBuildingUpgradePrices(1, 5).ItemOneCost, 20);
    EXPECT_EQ(hospital.GetBuildingUpgradePrices(2, 0).ItemTwoCost, 3);
    EXPECT_EQ(hospital.GetBuildingUpgradePrices(3, 0).ItemOneCost, 0);

    PlanetGenerationTable& generation = tables.m_PlanetGenerationTable;
    generation.SetResourceTypeAmountForRing(EResourceType::Ore, 6, 1, 7, 21);
    using enum EResourcePrevalence;
    // 1, 7 and 21 out of 42 are 2.4, 16.7 and 50 percent, rounded to the nearest whole number.
    for (const auto& [prevalence, percent] : {std::pair(None, 0), {Low, 2}, {Medium, 17}, {High, 50}}) {
        EXPECT_EQ(generation.GetResourceProbability(EResourceType::Ore, prevalence), percent);
    }
    // Setting index 6 first makes the list grow to seven entries; reading index 7 answers 0.
    EXPECT_EQ(generation.m_Ore.size(), 7);
    EXPECT_EQ(generation.GetResourceCountInRing(EResourceType::Ore, 7, High), 0);
    EXPECT_EQ(generation.GetTerrainCountInRing(ETerrainType::Lake, 0, High), 0);
    // Food isn't kept by this table, so the 1 set as its low count reads back as 0.
    generation.SetResourceTypeAmountForRing(EResourceType::Food, 0, 1, 2, 3);
    EXPECT_EQ(generation.GetResourceCountInRing(EResourceType::Food, 0, Low), 0);
    EXPECT_EQ(TakeErrors().size(), 2);

    ProductionDataTable::ProductionDetails details;
    // None is dropped, which leaves the ore alone in the list.
    details.AddIngredient(EResourceType::None, 2);
    details.AddIngredient(EResourceType::Ore, 2);
    EXPECT_EQ(details.m_Ingredients.size(), 1);
}

TEST_F(DatabaseTest, SectorsGiveMoreExperienceAsTheyGo) {
    const SaveGame* save = Add<SaveGame>();
    // The index is raised in the save itself, and the next call has to follow it without a reload.
    for (const quint32 expected : {66, 76, 86, 110, 170}) {
        EXPECT_EQ(Database::GetSectorBaseXP(), expected);
        ++save->spaceMapData->m_CurrentSectorIndex;
    }
}

TEST_F(DatabaseTest, DurationsAreRoundedBeforeTheyAreSplit) {
    // Splitting first would turn 59.6 into 0:60; rounding to 60 first gives 1:00. The same holds
    // at the full hour with 3599.7.
    for (const auto& [seconds, text] :
         {std::pair(59.6F, "1:00"), {65, "1:05"}, {3599.7F, "1:00:00"}, {3725, "1:02:05"}}) {
        EXPECT_EQ(Database::GetFormattedTimeStringMinSec(seconds), text);
    }
    EXPECT_EQ(Database::FormatTimeString_Accessibility(119.6F, true), "2 minutes 0 seconds");
    // Zero alone is spoken as 1 second, but zero seconds after a minute or an hour stay 0.
    EXPECT_EQ(Database::FormatTimeString_Accessibility(0, false), "1 second");
    EXPECT_EQ(Database::FormatTimeString_Accessibility(60, false), "1 minute 0 seconds");
    EXPECT_EQ(Database::FormatTimeString_Accessibility(3600, false), "1 hour 0 minutes 0 seconds");
    EXPECT_EQ(Database::FormatTimeString_Accessibility(3661, true), "1 hour 1 minute 1 second");
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Database::FormatTimeString_Accessibility(3662, true), "1 час 1 минута 2 секунды");
    // 21 takes the singular form in Russian because it ends in 1, unlike 5 and 0.
    EXPECT_EQ(Database::FormatTimeString_Accessibility(5 * 3600 + 21 * 60, true),
              "5 часов 21 минута 0 секунд");
    Localization::SetLanguage("English");
}

TEST_F(DatabaseTest, SpokenDurationsTakeTheFormOfTheirCountInEachLanguage) {
    struct Row {
        const char* language;
        float seconds;
        const char* spoken;
    };
    // Polish separates 22 (minuty) from 12 (minut), though both end in 2, and French uses the
    // singular for 0. Turkish and Japanese keep one form for all counts.
    for (const Row row : {Row{"German", 3661, "1 Stunde 1 Minute 1 Sekunde"},
                          {"German", 7322, "2 Stunden 2 Minuten 2 Sekunden"},
                          {"Polish", 4925, "1 godzina 22 minuty 5 sekund"},
                          {"Polish", 722, "12 minut 2 sekundy"},
                          {"French", 60, "1 minute 0 seconde"},
                          {"French", 125, "2 minutes 5 secondes"},
                          {"Turkish", 125, "2 dakika 5 saniye"},
                          {"Japanese", 3725, "1 時間 2 分 5 秒"}}) {
        Localization::SetLanguage(row.language);
        EXPECT_EQ(Database::FormatTimeString_Accessibility(row.seconds, true), QString::fromUtf8(row.spoken))
            << row.language;
    }
    Localization::SetLanguage("English");
}

TEST_F(DatabaseTest, EveryBuildingProductAndSectorHasItsTexts) {
    // A missing key is an error in the log, which fails the test.
    for (int index = 1; index < BUILDING_TYPE_COUNT; ++index) {
        Database::GetBuildingName(EBuildingType(index));
        EXPECT_NE(Database::GetBuildingDescription(EBuildingType(index)), "Building Description Not Found");
    }
    for (int index = 0; index < RESOURCE_TYPE_COUNT; ++index) {
        Database::GetProductName(EResourceType(index));
        EXPECT_FALSE(Database::GetBottomMenuProductDescription(EResourceType(index)).contains("PP"));
    }
    for (int index = 0; index < Database::sectorNameCount; ++index) {
        // Both indices count from one. The modulo runs through the postfixes again and again while
        // the names go by once.
        Database::GetSectorNameFromIndices({index + 1, index % Database::sectorPostfixCount + 1, 1});
    }
}

TEST_F(DatabaseTest, AnEffectIsWordedAndConverted) {
    const auto effect = Database::GetModifierEffectsTable().GetModifierEffectByID("StorageAdjacency");
    EXPECT_EQ(effect.GetEffectDescription(), "+10% capacity");
    EXPECT_EQ(effect.GetModifierBoostEffectID(),
              BoostManagement::EModifierBoostEffect::BuildingAdjacencyBonus);
}

}  // namespace
