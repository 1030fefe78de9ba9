/*
 * Follows SaveGame from its records in memory to the key-value store and back, and through the
 * export text. A typical test changes the public records and calls SaveAll, or writes a damaged
 * JSON text straight under a Save_ key, then calls LoadAll and compares. After a load no planet is
 * current, so planets are fetched again by their ID. SaveAll writes the global records and those
 * of the current planet, which decides when tests have to save before they switch planets.
 * StoredSaveTest starts from a store that already holds a player with one colony, and serves the
 * tests of damage, limits and imports.
 */
#include "foundation/GameSettings.h"
#include "foundation/SaveGame.h"
#include "foundation/save/ExportText.h"
#include "platform/device/KeyValueStore.h"
#include "progression/skills/SkillSystem.h"
#include "tests/support/SceneTest.h"
#include "world/boosts/Boost.h"

namespace {

using Money = SaveGame::PlanetData_HighFrequency;
// The most that one account holds, 10,000 below the largest quint64. Larger sums spill over into
// further accounts.
constexpr quint64 CAP = Money::ACCOUNT_CAP;

class SaveGameTest : public SceneTest {
protected:
    SaveGame* m_Save = Add<SaveGame>();
};

TEST_F(SaveGameTest, EveryColonySurvivesALoadExactly) {
    m_Save->SelectActivePlanetSave("A");
    // The largest possible amount fills the first account and leaves 10,000 for a second.
    m_Save->planetData_HighFrequency->AddToAccounts(std::numeric_limits<quint64>::max());
    // 0.29 has no exact float form, yet the check below compares it for equality, so the stored
    // form must give back the very same value.
    const SaveGame::Building_Data factory{.UpgradeLevel = 3,
                                          .WorkerTarget = 0.29F,
                                          .IntValue = 250,
                                          .product = EResourceType::ComputerParts,
                                          .OutgoingTiles = {7},
                                          .IngredientStorage = {{1.5F, EResourceType::Ore}}};
    // The same tile is saved twice, first with empty data. The second call has to replace that
    // record, or a load could find two buildings on tile 12.
    m_Save->planetData_HighFrequency->SaveBuildingData({}, 12, EBuildingType::Factory);
    m_Save->planetData_HighFrequency->SaveBuildingData(factory, 12, EBuildingType::Factory);
    // Needed before the switch to B, since a whole save writes the current planet's records and
    // those of A would be left out.
    m_Save->SaveAll();
    m_Save->SelectActivePlanetSave("B");
    m_Save->SaveAll();

    m_Save->LoadAll();
    // The load leaves no planet current, although both colonies are there.
    EXPECT_EQ(m_Save->planetData_HighFrequency, nullptr);
    EXPECT_EQ(m_Save->GetActivePlanetIDs(), QStringList({"A", "B"}));
    Money& planet = m_Save->GetActivePlanetSave("A")->dataHF;
    EXPECT_EQ(planet.m_Accounts, QList<quint64>({CAP, 10000}));
    // Nothing may be left over in bD; the factory still comes back through GetBuildingData.
    EXPECT_TRUE(planet.bD.isEmpty());
    SaveGame::Building_Data loaded;
    planet.GetBuildingData(12, loaded, EBuildingType::Factory);
    EXPECT_EQ(ToJson(loaded.IngredientStorage), ToJson(factory.IngredientStorage));
    EXPECT_EQ(std::tie(loaded.UpgradeLevel, loaded.WorkerTarget, loaded.IntValue, loaded.product,
                       loaded.OutgoingTiles),
              std::tie(factory.UpgradeLevel, factory.WorkerTarget, factory.IntValue, factory.product,
                       factory.OutgoingTiles));
}

TEST_F(SaveGameTest, DeletingTheCurrentPlanetByItsOwnIdLeavesNothingOfIt) {
    m_Save->SelectActivePlanetSave("A");
    m_Save->SaveAll();
    // Passes the very field that the deletion empties. An ID held by reference would change
    // halfway through and leave records behind.
    m_Save->DeleteActivePlanetSave(m_Save->playerData->m_CurrentPlanetID);
    EXPECT_EQ(m_Save->planetData_LowFrequency, nullptr);
    EXPECT_TRUE(KeyValueStore::Keys().filter("PlanetData").isEmpty());
    // The player record must have forgotten the planet as well, or the load would bring its slot
    // back.
    m_Save->LoadAll();
    EXPECT_EQ(m_Save->playerData->m_CurrentPlanetID, "");
    EXPECT_EQ(m_Save->GetActivePlanetSavesCount(), 0);
}

TEST_F(SaveGameTest, ADamagedRecordIsKeptAsideAndCostsNoOther) {
    m_Save->playerData->m_XP = 500;
    m_Save->SaveAll();
    // Four kinds of damage: text that is no JSON, a number out of range, a field of the wrong type
    // beside sound ones, and two lists that should be equally long.
    const QMap<QString, QString> damaged = {
        {"Save_ResearchData", "{not json"},
        {"Save_GeneralData", R"({"m_TutorialVersion":99,"m_GooglePromptShown":1})"},
        {"Save_UnlockData", R"({"bus":[1],"f":1,"cb":"yes"})"},
        // Progress that is no JSON object is emptied, and missing progress padded.
        {"Save_PellarinData", R"({"tutSaveID":["a","b","c"],"tutSaveData":["{}","x"]})"},
    };
    for (const QString& key : damaged.keys()) {
        KeyValueStore::SetString(key, damaged[key]);
    }
    m_Save->LoadAll();
    // Saving straight after the load overwrites the damaged records, so the original texts must
    // already be under their _Damaged keys.
    m_Save->SaveAll();

    EXPECT_EQ(m_Save->playerData->m_XP, 500);
    // 99 is no known version and is replaced by today's 2.
    EXPECT_EQ(m_Save->generalData->m_TutorialVersion, 2);
    // The flag f was sound and survives, although cb in the same record was not.
    EXPECT_TRUE(m_Save->unlockData->IsBuildingUnlocked(EBuildingType::Factory));
    EXPECT_EQ(m_Save->unlockData->bus.size(), BUILDING_TYPE_COUNT);
    // "c" is the third ID while two texts were stored, so this write needs the padding up to index
    // 2.
    m_Save->pellarinData->SetTutorialSaveData("c", "y");
    EXPECT_EQ(m_Save->pellarinData->tutSaveData, QStringList({"{}", "", "y"}));
    for (const QString& key : damaged.keys()) {
        EXPECT_EQ(KeyValueStore::GetString(key + "_Damaged"), damaged[key]);
    }
    // A version below every build's is no old game either: the lessons' progress stays on today's.
    KeyValueStore::SetString("Save_GeneralData", R"({"m_TutorialVersion":0})");
    m_Save->LoadAll();
    EXPECT_EQ(m_Save->generalData->m_TutorialVersion, 2);
}

// An older build knew fewer kinds of building or product, a newer one more: its lists are read as they are.
TEST_F(SaveGameTest, AListOfAnotherBuildsLengthIsNoDamage) {
    // Builds a JSON array that repeats one number, such as [2,2,2].
    const auto listOf = [](qsizetype size, int value) {
        return "[" + QStringList(size, QString::number(value)).join(",") + "]";
    };
    // Five and one entries too few, then three too many.
    for (const qsizetype missing : {5, 1, -3}) {
        SCOPED_TRACE(missing);
        const qsizetype kinds = BUILDING_TYPE_COUNT - missing;
        const qsizetype products = RESOURCE_TYPE_COUNT - missing;
        m_Save->SelectActivePlanetSave("A");
        // Writes a sound save first, with A in the player record, so the two records replaced
        // below are the only difference.
        m_Save->SaveAll();
        KeyValueStore::SetString("Save_UnlockData", "{\"bus\":" + listOf(kinds, 2) + "}");
        KeyValueStore::SetString("Save_PlanetData_HF_A",
                                 "{\"tD\":[{\"tI\":4,\"p\":" + listOf(products, 300) + "}]}");
        m_Save->LoadAll();

        EXPECT_TRUE(KeyValueStore::Keys().filter("_Damaged").isEmpty());
        // A copy, since the save and load below replace the list it is compared with.
        const QList<int> bus = m_Save->unlockData->bus;
        // A longer list keeps its full length and isn't cut to this build's count.
        EXPECT_EQ(bus.size(), std::max(kinds, qsizetype(BUILDING_TYPE_COUNT)));
        EXPECT_EQ(bus.count(2), kinds) << "a shorter list is padded with locked upgrades";
        const QList<int>& stock = m_Save->GetActivePlanetSave("A")->dataHF.tD.value(0).p;
        EXPECT_EQ(stock.size(), std::max(products, qsizetype(RESOURCE_TYPE_COUNT)));
        EXPECT_EQ(stock.count(300), products);
        m_Save->SaveAll();
        m_Save->LoadAll();
        EXPECT_EQ(m_Save->unlockData->bus, bus) << "a newer build finds its entries again";
    }
}

TEST_F(SaveGameTest, AnExportComesBackWholeOrNotAtAll) {
    // Fixed results pin the algorithm down: a checksum computed in another way would refuse texts
    // that were exported before the change.
    EXPECT_EQ(export_text::Checksum(u"abc"), 1099313834);
    EXPECT_EQ(export_text::Checksum(u""), 371857150);
    // Seven records of two lines each, the key and its value; no colony exists yet.
    EXPECT_EQ(m_Save->SaveToExportString(false).count('\n'), 14);

    // Characters that are hard to carry: a line feed, although the export is divided by lines, the
    // replacement character, and one outside the basic plane that takes two QChars.
    const QString awkward = QString("^^^```|||>>>???\n#,~") + QChar(0xFFFD) + QString::fromUtf8("\U0001F3FF");
    m_Save->SelectActivePlanetSave("A");
    m_Save->planetData_UltraLowFrequency->m_CompressedLandscape = awkward;
    // The trip through UTF-8 imitates a text that is stored or sent. A lone half of a surrogate
    // pair would not survive it, so the scrambled text must not contain any.
    const QString exported = QString::fromUtf8(m_Save->SaveToExportString(true).toUtf8());
    // With an empty store, anything that a refused import writes is visible.
    KeyValueStore::DeleteAll();

    // One character changed, one added, the text cut short, and a null string.
    for (const QString& refused :
         {QString(exported).replace(40, 1, '*'), exported + "x", exported.left(100), QString()}) {
        EXPECT_FALSE(m_Save->LoadFromImportString(refused, true));
        EXPECT_TRUE(KeyValueStore::Keys().isEmpty());
    }
    // Blanks and line feeds around the text are tolerated, unlike the added letter above.
    ASSERT_TRUE(m_Save->LoadFromImportString(" " + exported + "\n", true));
    EXPECT_EQ(m_Save->GetActivePlanetSave("A")->dataULF.m_CompressedLandscape, awkward);
}

TEST_F(SaveGameTest, HundredthsChecksumsAndPairsFollowTheirRules) {
    // Values are rounded down, not towards zero: -0.015 is -1.5 hundredths and becomes -2, and
    // -0.001 becomes -1.
    for (const auto& [value, hundredths] :
         {std::pair(2.999F, 299), {-0.015F, -2}, {0.0F, 0}, {-0.001F, -1}}) {
        EXPECT_EQ(SaveGame::FromFloat(value), hundredths) << value;
    }
    EXPECT_FLOAT_EQ(SaveGame::ToFloat(-2), -0.02F);
    // A flag counts as set when it is above zero, so -1 is not set.
    for (const auto& [flag, isSet] : {std::pair(-1, false), {0, false}, {1, true}, {2, true}}) {
        EXPECT_EQ(SaveGame::ToBool(flag), isSet) << flag;
    }
    // Worked out from the two accumulators; the last two end at the zero, and a signed result keeps its sign.
    for (const auto& [text, checksum] : {std::pair(QStringView(u"a"), 372029373),
                                         {QStringView(u"ab"), 1093630535},
                                         {QStringView(u"Save_PlayerData"), -967653423},
                                         {QStringView(u"ab\0cd", 5), 1093630535}}) {
        EXPECT_EQ(export_text::Checksum(text), checksum) << text.toString().toStdString();
    }

    // A line left over at the end is no pair; with a line feed after it, it is a key with an empty value.
    const QString exported = m_Save->SaveToExportString(false);
    for (const auto& [tail, isStored] :
         {std::pair("Settings_SpeechSpeed", false), {"Settings_SpeechSpeed\n", true}}) {
        // Emptied for each tail, so the key can come from this import alone.
        KeyValueStore::DeleteAll();
        ASSERT_TRUE(m_Save->LoadFromImportString(export_text::Scramble(exported + tail), true));
        EXPECT_EQ(KeyValueStore::HasKey("Settings_SpeechSpeed"), isStored) << tail;
    }
    // The fallback "none" tells an existing key with an empty value from a missing key.
    EXPECT_EQ(KeyValueStore::GetString("Settings_SpeechSpeed", "none"), "");
}

TEST_F(SaveGameTest, PlanetSlotsAreFoundByTheirExactIds) {
    // The empty ID stands for no planet and must not match a slot.
    EXPECT_FALSE(m_Save->HasActivePlanetSave(""));
    EXPECT_EQ(m_Save->GetActivePlanetSave(""), nullptr);
    // Selecting an unknown ID creates the slot, lists it in the player record and makes it current
    // in one step.
    m_Save->SelectActivePlanetSave("A");
    EXPECT_EQ(m_Save->playerData->m_ActivePlanetIDs, QStringList({"A"}));
    EXPECT_EQ(m_Save->playerData->m_CurrentPlanetID, "A");
    EXPECT_EQ(m_Save->planetData_UltraLowFrequency->m_PlanetUniqueID, "A");
    // IDs are compared with their case.
    EXPECT_FALSE(m_Save->HasActivePlanetSave("a"));

    // A planet that is not the current one goes without the current planet changing.
    m_Save->AddActivePlanetSave("B", false);
    EXPECT_EQ(m_Save->playerData->m_CurrentPlanetID, "A");
    m_Save->SaveAll();
    // B isn't current, so SaveAll passed it over. Its record is written by hand to give the
    // deletion something to remove from the store.
    m_Save->GetActivePlanetSave("B")->dataHF.Save();
    m_Save->DeleteActivePlanetSave("B");
    EXPECT_EQ(m_Save->GetActivePlanetIDs(), QStringList({"A"}));
    EXPECT_EQ(m_Save->playerData->m_CurrentPlanetID, "A");
    EXPECT_FALSE(KeyValueStore::HasKey("Save_PlanetData_HF_B"));
    EXPECT_TRUE(KeyValueStore::HasKey("Save_PlanetData_HF_A"));

    // Only the current planet's records are written by a whole save.
    m_Save->AddActivePlanetSave("C", false);
    // The money of C exists in memory and must not show up in the store after the whole save.
    m_Save->GetActivePlanetSave("C")->dataHF.AddToAccounts(5);
    m_Save->planetData_HighFrequency->AddToAccounts(7);
    m_Save->SaveAll();
    EXPECT_FALSE(KeyValueStore::HasKey("Save_PlanetData_HF_C"));
    EXPECT_TRUE(KeyValueStore::GetString("Save_PlanetData_HF_A").contains("\"m_Accounts\":[7]"));

    // Removes slots, current planet and stored records together; a record left behind would
    // outlive its colony.
    m_Save->DeleteAllActivePlanetSaves();
    EXPECT_EQ(m_Save->GetActivePlanetSavesCount(), 0);
    EXPECT_EQ(m_Save->planetData_HighFrequency, nullptr);
    EXPECT_TRUE(KeyValueStore::Keys().filter("PlanetData").isEmpty());
}

TEST_F(SaveGameTest, GlobalRecordsAnswerTheirSmallQuestions) {
    SaveGame::UnlockData& unlocks = *m_Save->unlockData;
    // These three count as unlocked in a new save, without a call to UnlockBuilding.
    for (const EBuildingType always :
         {EBuildingType::Residential, EBuildingType::Farm, EBuildingType::BaseStation}) {
        EXPECT_TRUE(unlocks.IsBuildingUnlocked(always));
    }
    EXPECT_FALSE(unlocks.IsBuildingUnlocked(EBuildingType::Factory));
    unlocks.UnlockBuilding(EBuildingType::Factory, true);
    // The factory has its own flag, and locking it again below has to clear the same one.
    EXPECT_EQ(unlocks.f, 1);
    unlocks.UnlockBuilding(EBuildingType::Factory, false);
    EXPECT_FALSE(unlocks.IsBuildingUnlocked(EBuildingType::Factory));
    using UI = SaveGame::UnlockData::EUIUnlocks;
    // Elements without a flag of their own count as unlocked.
    for (const int unhandled : {0, 4, 6}) {
        EXPECT_TRUE(unlocks.IsUIElementUnlocked(UI(unhandled)));
    }
    EXPECT_FALSE(unlocks.IsUIElementUnlocked(UI::TimeOrbs));
    unlocks.UnlockUIElement(UI::TimeOrbs);
    EXPECT_EQ(unlocks.tO, 1);
    EXPECT_EQ(unlocks.GetShipTypeStatus(EShipTypes::Ship03), EShipTypeStatus::Undiscovered);
    unlocks.SetShipTypeStatus(EShipTypes::Ship03, EShipTypeStatus::Discovered);
    // The second status replaces the first, so the ship keeps a single entry.
    unlocks.SetShipTypeStatus(EShipTypes::Ship03, EShipTypeStatus::Owned);
    EXPECT_EQ(unlocks.m_ShipTypes.size(), 1);
    EXPECT_EQ(unlocks.GetShipTypeStatus(EShipTypes::Ship03), EShipTypeStatus::Owned);

    using Stats = std::tuple<quint32, quint32, quint32, quint32>;
    // Fields are hexadecimal: "12c" is 300 and "14" is 20. Fewer than four give empty stats and a
    // fifth is ignored. Blanks around a field and lower case are accepted, while a field that is
    // empty or no number, such as "G", counts as 0 without spoiling the others.
    for (const auto& [text, stats] : {std::pair("1,2,3", Stats{}),
                                      {"A,B,C,D,E", {10, 11, 12, 13}},
                                      {" 12c , C ,14,5DC", {300, 12, 20, 1500}},
                                      {"G,1,,FFFFFFFF", {0, 1, 0, 4'294'967'295U}},
                                      {"", {}}}) {
        const SCompletedPlanetStats parsed = SaveGame::SpaceMap_Data::ParsePlanetStatsFromString(text);
        EXPECT_EQ(std::tie(parsed.xpGained, parsed.buildingCount, parsed.regionCount, parsed.colonistCount),
                  stats)
            << text;
    }
    SaveGame::SpaceMap_Data& map = *m_Save->spaceMapData;
    // An unknown object answers with state -1, and asking must not create an entry, as the empty
    // list below shows.
    EXPECT_EQ(map.GetSpaceObjectData("X").m_State, -1);
    EXPECT_FALSE(map.IsPlanetCompleted("X"));
    EXPECT_TRUE(map.m_SpaceObjData.isEmpty());
    map.SetCompletedPlanetStats("X", {4'294'967'295U, 0, 1, 16});
    // Written as upper-case hexadecimal without padding: 16 becomes "10", and the largest quint32
    // takes eight digits.
    EXPECT_EQ(map.GetSpaceObjectData("X").m_Stats, "FFFFFFFF,0,1,10");
    // State 3 is the one that marks a planet as completed.
    EXPECT_EQ(map.GetSpaceObjectData("X").m_State, 3);
    EXPECT_EQ(map.GetCompletedPlanetStats("X").xpGained, 4'294'967'295U);

    m_Save->tutorialData->CompletedTutorial("t");
    // Completing a tutorial twice records it once.
    m_Save->tutorialData->CompletedTutorial("t");
    EXPECT_EQ(m_Save->tutorialData->cTuts, QStringList({"t"}));
    EXPECT_EQ(m_Save->pellarinData->GetTutorialSaveData("never"), "");
}

TEST_F(SaveGameTest, AccountsFillInOrderAndAreSpentFromTheLast) {
    constexpr quint64 MAX = std::numeric_limits<quint64>::max();
    using Accounts = QList<quint64>;
    // Money goes to the first account with room: {5, 7} plus 3 becomes {8, 7}. An amount of 0
    // opens no account. In the last row 3 + MAX exceeds the 64-bit range, and has to end as one
    // full account and 10,003 in the next.
    for (const auto& [before, amount, after] : {std::tuple(Accounts{}, 0ULL, Accounts{}),
                                                {Accounts{}, 5ULL, Accounts{5}},
                                                {Accounts{CAP}, 1ULL, Accounts{CAP, 1}},
                                                {Accounts{}, MAX, Accounts{CAP, 10000}},
                                                {Accounts{CAP - 5}, 10ULL, Accounts{CAP, 5}},
                                                {Accounts{5, 7}, 3ULL, Accounts{8, 7}},
                                                {Accounts{CAP, 3}, MAX, Accounts{CAP, CAP, 10003}}}) {
        Money money;
        money.m_Accounts = before;
        money.AddToAccounts(amount);
        EXPECT_EQ(money.m_Accounts, after) << amount;
    }
    // Spending starts at the last account: 25 from {10, 20} uses up the 20, removes that account
    // and takes 5 from the first. Spending everything leaves one account at 0. A sum that is too
    // large returns false but empties the accounts all the same, so CanAfford has to be asked
    // beforehand.
    for (const auto& [before, amount, taken, after] : {std::tuple(Accounts{}, 0ULL, true, Accounts{}),
                                                       {Accounts{}, 1ULL, false, Accounts{}},
                                                       {Accounts{10, 20}, 25ULL, true, Accounts{5}},
                                                       {Accounts{10, 20}, 30ULL, true, Accounts{0}},
                                                       {Accounts{10, 20}, 31ULL, false, Accounts{}}}) {
        Accounts accounts = before;
        EXPECT_EQ(Money::SubtractFromAccounts(amount, accounts), taken) << amount;
        EXPECT_EQ(accounts, after) << amount;
    }
    // Two full accounts cover MAX. A plain 64-bit sum of them would wrap to 20,001 below MAX and
    // give the wrong answer.
    for (const auto& [accounts, amount, affordable] : {std::tuple(Accounts{}, 0ULL, true),
                                                       {Accounts{}, 1ULL, false},
                                                       {Accounts{5}, 5ULL, true},
                                                       {Accounts{5}, 6ULL, false},
                                                       {Accounts{CAP, CAP}, MAX, true}}) {
        Money money;
        money.m_Accounts = accounts;
        EXPECT_EQ(money.CanAfford(amount), affordable) << amount;
    }
    // The share is capped at 1. It is worked out from what is missing, cut to a whole number: 45.5
    // - 30 = 15.5 becomes 15, so the result is 1 - 15 / 45.5 and not 30 / 45.5.
    for (const auto& [accounts, target, fraction] : {std::tuple(Accounts{}, 10.0F, 0.0F),
                                                     {Accounts{30}, 30.0F, 1.0F},
                                                     {Accounts{30}, 0.5F, 1.0F},
                                                     {Accounts{30}, 45.5F, 1 - 15 / 45.5F}}) {
        Money money;
        money.m_Accounts = accounts;
        EXPECT_FLOAT_EQ(money.GetMoneyFraction(target), fraction) << target;
    }
}

TEST_F(SaveGameTest, MoneyIsWrittenInTheNumbersOfTheLanguage) {
    using Accounts = QList<quint64>;
    struct Case {
        const char* language;
        Accounts accounts;
        QString text;
    };
    const QString nbsp(QChar(0xA0));
    // The accounts are added up before formatting, so {999, 1} reads 1,000. Short forms have at
    // most two decimals and drop zeros at the end: 2.5 million stays 2,5, and 1.001 million
    // becomes 1. Grouping and decimal signs change with the language, and Russian groups with a
    // no-break space.
    const std::vector<Case> cases = {
        {"English", {999, 1}, "1,000"},
        {"English", {1'000'999, 1}, "1  Million"},
        {"English", {1'000'000, 1'000'000}, "2  Million"},
        {"English", {1'234'567'890}, "1.23  Billion"},
        {"German", {1500}, "1.500"},
        {"German", {1'234'567}, "1,23  Mio."},
        {"French", {1500}, "1.500"},
        {"Spanish", {2'500'000}, "2,5  Millones"},
        {"Russian", {1500}, "1" + nbsp + "500"},
        {"Russian", {1'234'567}, "1,23  млн"},
        {"Japanese", {1500}, "1,500"},
        {"Turkish", {1'234'567}, "1,23  Milyon"},
    };
    for (const Case& c : cases) {
        GameSettings::SetLanguage(c.language);
        EXPECT_EQ(Money::ConvertAccountsToMoneyString(c.accounts), c.text) << c.language;
    }
    GameSettings::SetLanguage("English");
}

TEST_F(SaveGameTest, PlanetRecordsKeepRegionsBoostsAndSales) {
    SaveGame::Tile_Data tile;
    using enum ELandscapeState;
    // An exploration without a cost counts as finished, whatever state is passed in.
    tile.SetData(5, 10, 20, EBuildingType::Farm, InExploration, 0, 0);
    EXPECT_EQ(tile.GetLandscapeState(), Explored);
    // The times are stored in hundredths, 10 as 1000 and 20 as 2000. The next call passes 0 and
    // -1, which leaves both stored values as they are.
    tile.SetData(5, 10, 20, EBuildingType::Farm, InExploration, 40, 0);
    tile.SetData(5, 0, -1, EBuildingType::Farm, InExploration, 40, 0);
    EXPECT_EQ(std::tie(tile.t, tile.d, tile.ec), std::tuple(1000, 2000, 40));
    // Outside an exploration the cost is answered as 0, even though 40 was passed.
    tile.SetData(5, 3, 4, EBuildingType::None, UnderConstruction, 40, 0);
    EXPECT_EQ(std::tuple(tile.GetExplorationCost(), tile.GetLandscapeState(), tile.GetBuildingType()),
              std::tuple(0, UnderConstruction, EBuildingType::None));
    // Once the region is explored, time, duration and cost are all cleared.
    tile.SetData(5, 3, 4, EBuildingType::Farm, Explored, 40, 0);
    EXPECT_EQ(std::tie(tile.t, tile.d, tile.ec), std::tuple(0, 0, 0));

    SaveGame::PlanetData_LowFrequency planet;
    planet.AddOrUpdateTileData(8, 12.5F, 30, EBuildingType::None, InExploration, 7);
    // A timer below zero is stored as 0.
    planet.UpdateTileTimer(8, -1);
    EXPECT_EQ(planet.GetTileData(8)->t, 0);
    // Adding a tile twice keeps it once, and removing one that isn't listed changes nothing.
    planet.AddUnexploredAdjoiningTile(3);
    planet.AddUnexploredAdjoiningTile(3);
    planet.RemoveAdjoiningTile(9);
    EXPECT_EQ(planet.GetUnexploredAdjoiningTiles(), QList<int>({3}));

    const Boost boost = [] {
        Boost made = Boost::CreateBoost(EBoostType::GrowthRate);
        // Chosen to lose its last digit: 12.345 is stored as 1234 hundredths and read back as
        // 12.34.
        made.m_RemainingTime = 12.345F;
        return made;
    }();
    // The list is indexed by building type, so type 5 needs six entries; the five before it are
    // marked as empty with -1.
    planet.SetBoostData(EBuildingType(5), &boost);
    ASSERT_EQ(planet.aBB.size(), 6);
    EXPECT_EQ(std::ranges::count(planet.aBB, -1, &SaveGame::Boost_Data::t), 5);
    EXPECT_EQ(planet.aBB[5].r, 1234);
    EXPECT_FLOAT_EQ(planet.GetBoostData(EBuildingType(5))->m_RemainingTime, 12.34F);
    EXPECT_FALSE(planet.GetBoostData(EBuildingType(4)));
    // Past the end of the list the answer is the same as for an empty slot.
    EXPECT_FALSE(planet.GetBoostData(EBuildingType(9)));
    planet.SetBoostData(EBuildingType(5), nullptr);
    EXPECT_FALSE(planet.GetBoostData(EBuildingType(5)));

    planet.SoldProduct(EResourceType::Robots, 2);
    // Sales are indexed by product, and the list grows just as far as robots need. A product
    // beyond its end has sold 0.
    EXPECT_EQ(planet.m_SoldProducts.size(), 9);
    EXPECT_EQ(planet.GetSoldProduct(EResourceType::FusionEngines), 0U);
    planet.m_BuildingsUpgraded = 4;
    planet.m_CommercialCenterTaskIndex = 2;
    // Clears what belongs to the planet's state, such as regions, boosts and the running task,
    // whose index goes back to -1. The counts of upgrades and sales stay.
    planet.DeleteAllData();
    EXPECT_TRUE(planet.m_Tiles.isEmpty() && planet.aBB.isEmpty());
    EXPECT_EQ(std::tie(planet.m_BuildingsUpgraded, planet.m_CommercialCenterTaskIndex), std::tuple(4U, -1));
    EXPECT_EQ(planet.GetSoldProduct(EResourceType::Robots), 2U);

    using Data = SaveGame::Building_Data;
    // A building with default values fits the short form. An empty list of outgoing tiles isn't
    // worth the long one, but a worker target of 0.99 or a product is, and the commercial complex
    // needs it even with default data.
    for (const auto& [data, type, isExtended] :
         {std::tuple(Data{}, EBuildingType::Residential, false),
          {Data{.OutgoingTiles = QList<int>{}}, EBuildingType::Farm, false},
          {Data{.WorkerTarget = 0.99F}, EBuildingType::Farm, true},
          {Data{}, EBuildingType::CommercialComplex, true},
          {Data{.product = EResourceType::Food}, EBuildingType::Farm, true}}) {
        EXPECT_EQ(Money::NeedsExtendedData(data, type), isExtended) << int(type);
    }
    // A trade port reads its own form only.
    Money buildings;
    buildings.SaveBuildingData({.UpgradeLevel = 2, .ContentCount = 9}, 30, EBuildingType::TradePort);
    // The record saved above isn't read for a trade port: level 3 stays as it was, and the 9
    // doesn't arrive.
    Data port{.UpgradeLevel = 3};
    buildings.GetBuildingData(30, port, EBuildingType::TradePort);
    EXPECT_EQ(std::tie(port.UpgradeLevel, port.ContentCount), std::tuple(3, 0));
    EXPECT_FALSE(port.InternalStorage);

    SaveGame::PlanetData_UltraLowFrequency fixed("P");
    // The same tile given twice is stored twice, and food, for which there is no list, is dropped.
    for (const EResourceType resource : {EResourceType::Ore, EResourceType::Ore, EResourceType::Food}) {
        fixed.AddResourceTile(resource, 4);
    }
    EXPECT_EQ(fixed.m_Ore, QList<int>({4, 4}));
    EXPECT_TRUE(fixed.m_Crystals.isEmpty() && fixed.m_Gas.isEmpty());
}

TEST_F(SaveGameTest, ThePreferredFileWinsAtLoadButNotOverAnImport) {
    m_Save->m_PreferSaveFileOverPreferences = true;
    m_Save->playerData->m_XP = 900;
    // The backup holds 900 and the save file, written next, holds 100, so the value tells which
    // source was read.
    const QString backup = m_Save->SaveToExportString(true);
    m_Save->playerData->m_XP = 100;
    m_Save->SaveAll();
    // With the store emptied, the 100 can come from the file alone.
    KeyValueStore::DeleteAll();
    m_Save->LoadAll();
    EXPECT_EQ(m_Save->playerData->m_XP, 100);

    // The file with 100 still exists and is still preferred, yet the load after an import must
    // bring the imported 900.
    m_Save->LoadFromImportString(backup, true);
    m_Save->LoadAll();
    EXPECT_EQ(m_Save->playerData->m_XP, 900);
}

TEST_F(SaveGameTest, TheDemoSaveLoadsUndamaged) {
    // Fills the save from the demo data without a stored save beforehand. None of its records may
    // be set aside as damaged.
    m_Save->LoadDemoSaveFile();
    EXPECT_GT(m_Save->playerData->m_CompletedPlanets, 0);
    EXPECT_TRUE(KeyValueStore::Keys().filter("_Damaged").isEmpty());
}

TEST_F(SaveGameTest, CompletedPlanetsAddUpToTheSector) {
    SaveGame::SpaceMap_Data& map = *m_Save->spaceMapData;
    map.SetCompletedPlanetStats("A", {300, 12, 20, 1500});
    map.SetCompletedPlanetStats("B", {100, 1, 1, 500});
    // State 2 is not completed, so C must stay out of the count and the sums.
    map.SetSpaceObjectData("C", 2);
    EXPECT_EQ(map.GetSpaceObjectData("A").m_Stats, "12C,C,14,5DC");
    const SCompletedSectorStats sector = map.GetCompletedSectorStats();
    EXPECT_EQ(std::tie(sector.numPlanetsCompleted, sector.totalXpGained, sector.totalColonistCount),
              std::tuple(2U, 400U, 2000U));
}

TEST_F(SaveGameTest, MoneyIsSpentAcrossAccountsWithoutOverflow) {
    Money money;
    money.m_Accounts = {CAP, CAP, 5};
    EXPECT_TRUE(money.CanAfford(std::numeric_limits<quint64>::max()));
    // Takes 5 from the last account, drops it, and the other 10 from the one before, which is
    // full.
    EXPECT_TRUE(money.SubtractFromAccounts(15));
    EXPECT_EQ(money.m_Accounts, QList<quint64>({CAP, CAP - 10}));

    money.m_Accounts = {30};
    EXPECT_FALSE(money.CanAfford(31));
    EXPECT_FLOAT_EQ(money.GetMoneyFraction(120), 0.25F);
}

TEST_F(SaveGameTest, SalesEarningsStopAtTheLargestStoredValue) {
    SaveGame::PlanetData_LowFrequency record;
    // A sum that fits in 32 bits is stored exactly, a larger one stops at 4,294,967,295. In the
    // last row even a 64-bit sum would wrap, to 3, so the limit has to be checked before adding.
    for (const auto& [before, money, after] :
         {std::tuple(10U, 390ULL, 400U),
          {4'294'967'000U, 200ULL, 4'294'967'200U},
          {4'294'967'000U, 400ULL, 4'294'967'295U},
          {7U, std::numeric_limits<quint64>::max() - 3, 4'294'967'295U}}) {
        record.m_EarningsFromProductSales = before;
        record.RecordSale(EResourceType::Robots, 2, money);
        EXPECT_EQ(record.m_EarningsFromProductSales, after) << before << " + " << money;
    }
    // The record is shared by the four rows, each of which sells 2, so the count reaches 8 while
    // the earnings are set anew.
    EXPECT_EQ(record.GetSoldProduct(EResourceType::Robots), 8U);
}

TEST_F(SaveGameTest, MoneyIsShownWholeUpToAMillion) {
    // The short form starts at 1,001,000, not at a million: 1,000,999 is still written out. The
    // last two totals exceed 64 bits, so the sum of the accounts must not be taken in a quint64.
    const std::vector<std::pair<QList<quint64>, const char*>> cases = {
        {{}, "0"},
        {{1500}, "1,500"},
        {{1'000'999}, "1,000,999"},
        {{1'001'000}, "1  Million"},
        {{1'234'567}, "1.23  Million"},
        {{CAP, CAP}, "36.89  Quintillion"},
        {QList<quint64>(100, CAP), "1.84  Sextillion"},
    };
    for (const auto& [accounts, expected] : cases) {
        EXPECT_EQ(Money::ConvertAccountsToMoneyString(accounts), expected);
    }
}

}  // namespace

/// A save of a player with experience and one colony, as the store holds it.
class StoredSaveTest : public SaveGameTest {
protected:
    // The first save runs while A is still current, because that is what gets its records written.
    // The second one stores the state with no planet in play, so the tests begin with A in the
    // store but not open.
    void SetUp() override {
        m_Save->playerData->m_XP = 14000;
        m_Save->SelectActivePlanetSave("A");
        m_Save->planetData_HighFrequency->AddToAccounts(129643);
        m_Save->SaveAll();
        m_Save->MakeActivePlanet(nullptr);
        m_Save->SaveAll();
    }

    // Returns JSON arrays nested to the given depth, for example [[]] for 2.
    static QString Nested(int depth) { return QString(depth, '[') + QString(depth, ']'); }
};

TEST_F(StoredSaveTest, AMistypedFlagDoesNotHideTheSave) {
    // The flag is stored as a string, as an integer 0 and as a float. In each case the records
    // themselves have to decide that there is a save.
    for (const QVariant& flag : {QVariant("yes"), QVariant(0), QVariant(1.0F)}) {
        SCOPED_TRACE(flag.toString().toStdString());
        if (flag.typeId() == QMetaType::QString) {
            KeyValueStore::SetString("Save_HasSaveGame", flag.toString());
        } else if (flag.typeId() == QMetaType::Int) {
            KeyValueStore::SetInt("Save_HasSaveGame", flag.toInt());
        } else {
            KeyValueStore::SetFloat("Save_HasSaveGame", flag.toFloat());
        }
        m_Save->LoadAll();
        EXPECT_EQ(m_Save->playerData->m_XP, 14000);
        EXPECT_EQ(m_Save->GetActivePlanetIDs(), QStringList({"A"}));
        EXPECT_TRUE(SaveGame::HasLocalSaveGame());
    }
}

TEST_F(StoredSaveTest, AnUnreadablePlayerRecordLeavesItsColoniesReachable) {
    // A cut object, an array, a null, a list of IDs that is a string, and an empty text. The
    // colony has to be found through its own records, since the player record no longer names it.
    const QStringList unreadable = {"{\"m_XP\":14000", "[]", "null", R"({"m_ActivePlanetIDs":"A"})", ""};
    for (const QString& text : unreadable) {
        SCOPED_TRACE(text.toStdString());
        KeyValueStore::SetString("Save_PlayerData", text);
        m_Save->LoadAll();
        EXPECT_EQ(m_Save->GetActivePlanetIDs(), QStringList({"A"}));
        EXPECT_EQ(m_Save->GetActivePlanetSave("A")->dataHF.m_Accounts, QList<quint64>({129643}));
        // An empty text holds nothing worth keeping, so no copy is asked for.
        if (!text.isEmpty()) {
            EXPECT_EQ(KeyValueStore::GetString("Save_PlayerData_Damaged"), text);
        }
        // Removed after each row, or the copy of one row could pass for that of the next.
        KeyValueStore::DeleteKey("Save_PlayerData_Damaged");
    }
    // A value stored as an integer instead of text is damage too, and is kept aside in its text
    // form.
    KeyValueStore::SetInt("Save_PlayerData", 7);
    m_Save->LoadAll();
    EXPECT_EQ(m_Save->GetActivePlanetIDs(), QStringList({"A"}));
    EXPECT_EQ(KeyValueStore::GetString("Save_PlayerData_Damaged"), "7");
}

TEST_F(StoredSaveTest, OneBadValueCostsOnlyItsOwnField) {
    // The field is unknown and deeply nested. The two known fields beside it must load, while the
    // text as a whole is kept aside.
    const QString player = R"({"m_XP":14000,"m_ActivePlanetIDs":["A"],"m_Unknown":)" + Nested(500) + "}";
    KeyValueStore::SetString("Save_PlayerData", player);
    // Both numbers are valid JSON but far outside what their fields hold. tR falls back to 0, and
    // the boost slot stays in the list in spite of its remaining time.
    KeyValueStore::SetString("Save_PlanetData_HF_A",
                             R"({"m_Accounts":[129643],"tR":1e300,"m_PlanetBoostSlots":[{"m_BoostType":1,)"
                             R"("m_RemainingTime":-1e300}]})");
    m_Save->LoadAll();
    EXPECT_EQ(m_Save->playerData->m_XP, 14000);
    const SaveGame::PlanetData_HighFrequency& planet = m_Save->GetActivePlanetSave("A")->dataHF;
    EXPECT_EQ(planet.m_Accounts, QList<quint64>({129643}));
    EXPECT_EQ(planet.tR, 0);
    EXPECT_EQ(planet.m_PlanetBoostSlots.size(), 1);
    EXPECT_EQ(KeyValueStore::GetString("Save_PlayerData_Damaged"), player);
    EXPECT_TRUE(KeyValueStore::HasKey("Save_PlanetData_HF_A_Damaged"));
}

// A record that is cut, holds a word where a number belongs, or is there without its fields keeps whatever
// was whole before the damage, and its text is kept aside.
TEST_F(StoredSaveTest, ADamagedRecordKeepsEveryFieldBeforeItsDamage) {
    struct Case {
        const char* text;
        QList<quint64> accounts;
    };
    // A cut inside the boost slots still leaves the accounts whole, and NaN or -Infinity costs
    // just its own field. In "[12964" the number may have lost digits, as it has here from 129643,
    // so it isn't taken. An object without a known field counts as damaged as well.
    const std::vector<Case> cases = {
        {R"({"m_Accounts":[129643],"tR":5,"m_PlanetBoostSlots":[{"m_BoostType":1,"m_Rem)", {129643}},
        {R"({"tR":NaN,"m_Accounts":[129643],"bD":{}})", {129643}},
        {R"({"tR":-Infinity,"m_Accounts":[129643]})", {129643}},
        {R"({"m_Accounts":[12964)", {}},
        {"{}", {}},
        {R"({"a":1})", {}},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.text);
        KeyValueStore::SetString("Save_PlanetData_HF_A", damaged.text);
        m_Save->LoadAll();
        EXPECT_EQ(m_Save->GetActivePlanetSave("A")->dataHF.m_Accounts, damaged.accounts);
        EXPECT_EQ(KeyValueStore::GetString("Save_PlanetData_HF_A_Damaged"), damaged.text);
        KeyValueStore::DeleteKey("Save_PlanetData_HF_A_Damaged");
    }
    // The cut comes before the list of planets, so the experience is read from this record and the
    // colony is found from its own.
    KeyValueStore::SetString("Save_PlayerData", R"({"m_XP":14000,"m_AvailableSkillPoints":3,"m_Skill)");
    m_Save->LoadAll();
    EXPECT_EQ(m_Save->playerData->m_XP, 14000);
    EXPECT_EQ(m_Save->GetActivePlanetIDs(), QStringList({"A"})) << "the colonies are found again";
}

TEST_F(StoredSaveTest, AChangedRecordIsFoundAndAnOlderOrNewerOneLoadsWhole) {
    const QString sound = KeyValueStore::GetString("Save_PlayerData");
    ASSERT_TRUE(sound.contains("\"m_Checksum\":"));
    // Works on a copy, because replace edits the string in place. The result is valid JSON with a
    // plausible number, so nothing but the checksum can reveal the change.
    const QString changed = QString(sound).replace("14000", "14900");
    KeyValueStore::SetString("Save_PlayerData", changed);
    m_Save->LoadAll();
    EXPECT_EQ(KeyValueStore::GetString("Save_PlayerData_Damaged"), changed)
        << "a change is found and kept aside";
    EXPECT_EQ(m_Save->playerData->m_XP, 14900) << "and read all the same";
    KeyValueStore::DeleteKey("Save_PlayerData_Damaged");

    // An older version writes no checksum; a newer one may write fields that this one does not know.
    const QString newer = R"({"m_XP":14000,"m_ActivePlanetIDs":["A"],"m_FromANewerVersion":{"x":[1,2]}})";
    // No checksum is no damage, in contrast to a wrong one.
    KeyValueStore::SetString("Save_PlayerData", newer);
    m_Save->LoadAll();
    // The save has to write the unknown field back, so that a newer version finds it again.
    m_Save->SaveAll();
    EXPECT_FALSE(KeyValueStore::HasKey("Save_PlayerData_Damaged"));
    EXPECT_EQ(m_Save->playerData->m_XP, 14000);
    EXPECT_TRUE(KeyValueStore::GetString("Save_PlayerData").contains(R"("m_FromANewerVersion":{"x":[1,2]})"));
    // The checksum just written must also fit a record that carries an unknown field.
    m_Save->LoadAll();
    EXPECT_FALSE(KeyValueStore::HasKey("Save_PlayerData_Damaged")) << "the saved record checks out";
}

TEST_F(StoredSaveTest, SavedValuesAreHeldToTheLimitsOfTheRules) {
    // The points spent and the points left together may not exceed what the level has given.
    KeyValueStore::SetString(
        "Save_PlayerData",
        R"({"m_XP":14000,"m_AvailableSkillPoints":2147483647,"m_SkillUpgrades":[2147483647,1]})");
    m_Save->LoadAll();
    // 14,000 experience is level 17, which has given 13 skill points.
    EXPECT_EQ(m_Save->playerData->m_SkillUpgrades, QList<int>({12, 1}));
    EXPECT_EQ(m_Save->playerData->m_AvailableSkillPoints, 0);
    // No skill passes the skill tree's maximum; the zeros of a list far longer than the skills go.
    QList<int> levels(1'000'000, 0);
    // 6550 is cut to the maximum of 5. With 5 + 3 = 8 spent, 5 of the 13 points remain, so the 9
    // claimed below become 5.
    levels[1] = 6550;
    levels[2] = 3;
    KeyValueStore::SetString("Save_PlayerData", QString(R"({"m_XP":14000,"m_AvailableSkillPoints":9,)"
                                                        R"("m_SkillUpgrades":%1})")
                                                    .arg(JsonText(ToJson(levels))));
    m_Save->LoadAll();
    EXPECT_EQ(m_Save->playerData->m_SkillUpgrades.mid(0, 3), QList<int>({0, 5, 3}));
    EXPECT_LE(m_Save->playerData->m_SkillUpgrades.size(), static_cast<int>(SkillSystem::ESkillID::MAX));
    EXPECT_EQ(m_Save->playerData->m_AvailableSkillPoints, 5);
    // Negative experience and negative skill levels are raised to 0.
    KeyValueStore::SetString("Save_PlayerData", R"({"m_XP":-5,"m_SkillUpgrades":[-1]})");
    m_Save->LoadAll();
    EXPECT_EQ(m_Save->playerData->m_XP, 0);
    EXPECT_EQ(m_Save->playerData->m_SkillUpgrades, QList<int>({0}));
}

TEST_F(StoredSaveTest, AnImportWritesOnlyTheSavesOwnKeys) {
    const QString exported = m_Save->SaveToExportString(false);
    // Adds a key foreign to the save, a record for a planet Z that the player doesn't have, one
    // sound setting and two whose values aren't finite numbers.
    const QString planted =
        "OS_Unanswered\n[{\"id\":\"x\"}]\nSave_PlanetData_HF_Z\n{}\nSettings_SFXVolume\n0.25\n"
        "Settings_MusicVolume\nnan\nSettings_MuteAudio\n-inf\n";
    KeyValueStore::DeleteAll();
    // The import succeeds as a whole: unwanted pairs are left out and don't cause a refusal.
    ASSERT_TRUE(m_Save->LoadFromImportString(export_text::Scramble(exported + planted), true));
    EXPECT_FALSE(KeyValueStore::HasKey("OS_Unanswered"));
    EXPECT_FALSE(KeyValueStore::HasKey("Save_PlanetData_HF_Z"));
    EXPECT_EQ(KeyValueStore::GetFloat("Settings_SFXVolume"), 0.25F);
    // Not numbers: the settings keep their defaults.
    EXPECT_EQ(KeyValueStore::GetFloat("Settings_MusicVolume", 0.7F), 0.7F);
    EXPECT_EQ(KeyValueStore::GetFloat("Settings_MuteAudio", 0), 0);
    // The sound records beside the planted lines must arrive unchanged.
    EXPECT_EQ(m_Save->playerData->m_XP, 14000);
    EXPECT_EQ(m_Save->GetActivePlanetSave("A")->dataHF.m_Accounts, QList<quint64>({129643}));
}

TEST_F(StoredSaveTest, AnImportThatIsNotAWholeSaveWritesNothing) {
    const QString exported = m_Save->SaveToExportString(false);
    const QString planetKey = "Save_PlanetData_LF_A\n";
    // The cut at this place keeps the pairs before it whole, so the text fails for the missing
    // record of colony A and not for its form.
    const qsizetype planetAt = exported.indexOf(planetKey);
    // From an empty text over cuts and broken JSON to a record that isn't an object. The last
    // entry repeats the player record with a broken value, which spoils the sound one given
    // earlier.
    const QStringList refused = {
        "",
        exported.left(exported.indexOf("Save_PlayerData") + 40),
        exported.left(planetAt),
        QString(exported).replace("\"m_XP\":14000", "\"m_XP\":14000,"),
        "Save_PlayerData\n5\n",
        // A line too many shifts every pair after it; a record given twice counts as its last.
        QString(exported).replace("\nSave_GeneralData\n", "\n\nSave_GeneralData\n"),
        exported + "Save_PlayerData\n{\"m_XP\":\n",
    };
    // Puts a known value in the store, so that a partial write by a refused import shows up as a
    // change.
    KeyValueStore::SetString("Save_PlayerData", "{\"m_XP\":3}");
    const QStringList keysBefore = KeyValueStore::Keys();
    for (const QString& text : refused) {
        SCOPED_TRACE(text.toStdString());
        // The import takes the scrambled text, while CheckImport below takes the plain one and
        // answers with a text that is empty when nothing is wrong.
        EXPECT_FALSE(m_Save->LoadFromImportString(export_text::Scramble(text), true));
        EXPECT_FALSE(m_Save->CheckImport(text).isEmpty());
        // The keys alone wouldn't reveal an overwritten record, so the value is compared as well.
        EXPECT_EQ(KeyValueStore::Keys(), keysBefore);
        EXPECT_EQ(KeyValueStore::GetString("Save_PlayerData"), "{\"m_XP\":3}");
    }
}
