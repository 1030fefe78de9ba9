/*
 * Checks how text from outside becomes values and wording: JSON records, translation tables,
 * plural forms and configuration overrides. Records go through ParseJson and FromJson or a strict
 * reader, and back through ToJson. Translations live in static tables shared by the whole process,
 * so the tests that load them end with Unload.
 */
#include <QRegularExpression>

#include "platform/text/Config.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Label.h"
#include "tests/support/SceneTest.h"

namespace {

struct Purse {
    std::vector<quint64> accounts;
    float share = 0.5f;
    quint8 level = 1;
    std::optional<QString> owner;
    JSON_FIELDS(accounts, share, level, owner)
};

using Texts = SceneTest;

TEST(Records, KeepTheirOrderTheirBitsAndShortFloats) {
    // The account is above 2^53, so a detour through a double would change its digits. Likewise
    // 0.1 must not come back as the longer double nearest to the float.
    const QString text = R"({"accounts":[18446744073709541615],"share":0.1,"level":3,"owner":null})";
    Purse purse;
    EXPECT_TRUE(FromJson(*ParseJson(text), purse));
    EXPECT_EQ(JsonText(ToJson(purse)), text);
}

TEST(Records, WhatDoesNotFitKeepsItsDefaultAndIsNamed) {
    Purse purse;
    JsonReader reader(JsonReader::Mode::Strict);
    reader.Read(*ParseJson(R"({"accounts":[1,-1],"share":"x","level":256,"owner":"me","odd":0})"), purse);
    // A bad element keeps its place as 0, so the list stays two long; 256 is one more than a
    // quint8 holds, so level stays 1.
    EXPECT_EQ(JsonText(ToJson(purse)), R"({"accounts":[1,0],"share":0.5,"level":1,"owner":"me"})");
    // This strips each message from its colon up to the next bar, which leaves the paths of the
    // faults.
    EXPECT_EQ(reader.Faults().join('|').remove(QRegularExpression(":[^|]*")), "accounts.1|share|level|odd");
    EXPECT_EQ(reader.Faults().value(1), R"(share: expected a number, not "x")")
        << "a fault shows what it found";
    EXPECT_FALSE(ParseJson(QString(100000, '[')));
}

TEST_F(Texts, TablesMergeByLanguageNameAndLabelsFollowTheLanguage) {
    Localization::LoadTable("Key,English,German\n@Yes,Yes,Ja\n@Long,\"a, \"\"b\"\"\\nc\",\n", false);
    // The columns stand in another order here and one is no language, so cells must be matched by
    // header name, not by position.
    Localization::LoadTable("Key,TranslatorInformation,German,English\r\n@No,note,Nein,No\r\n", true);
    Label label;
    label.SetKey("@No");
    // The label got its key before this change, so it has to fetch its text anew.
    Localization::SetLanguage("German");
    EXPECT_EQ(label.Text(), "Nein");
    EXPECT_EQ(NumberFormat::Format(1234.5, "N1"), "1.234,5") << "numbers follow the language";
    EXPECT_EQ(Localization::Get("@Long"), "a, \"b\"\nc") << "an empty cell falls back to the first language";
    EXPECT_EQ(Localization::KnownLanguages().join(' '), "English German");
    EXPECT_EQ(Localization::Get("@Absent"), "@Absent");
    EXPECT_EQ(TakeErrors().size(), 1);
    Localization::Unload();
}

TEST_F(Texts, ACountTakesTheFormOfItsLanguageAndNeverAnotherLanguagesForm) {
    Localization::LoadTable(
        "Key,English,French,Russian,Japanese\n"
        "@Hut,huts,cabanes,хижин,小屋\n"
        "@Hut#one,hut,cabane,хижина,\n"
        "@Hut#few,,,хижины,\n"
        "@Orb,orb,orbe,сфера,オーブ\n"
        "@Orb#other,orbs,orbes,,\n",
        false);
    const struct {
        const char* language;
        qint64 count;
        const char* text;
        const char* key = "@Hut";
    } cases[] = {
        {"English", 1, "orb", "@Orb"},   {"English", 3, "orbs", "@Orb"},    {"French", 1, "orbe", "@Orb"},
        {"Russian", 5, "сфера", "@Orb"}, {"Japanese", 5, "オーブ", "@Orb"}, {"English", 1, "hut"},
        {"English", 0, "huts"},          {"English", 21, "huts"},           {"French", 0, "cabane"},
        {"French", 2, "cabanes"},        {"Russian", 1, "хижина"},          {"Russian", 21, "хижина"},
        {"Russian", 11, "хижин"},        {"Russian", 3, "хижины"},          {"Russian", 13, "хижин"},
        {"Russian", 104, "хижины"},      {"Russian", 25, "хижин"},          {"Japanese", 1, "小屋"},
    };
    // Russian 21 takes the form for one but 11 does not, and 104 goes with 3. Where a form's cell
    // is empty, the plain row of the same language serves: Russian 5 orbs give сфера, not the
    // English orbs.
    for (const auto& entry : cases) {
        Localization::SetLanguage(entry.language);
        EXPECT_EQ(Localization::Plural(entry.key, entry.count), entry.text)
            << entry.key << " " << entry.language << " " << entry.count;
    }
    Localization::Unload();
}

TEST_F(Texts, AFaultyConfigurationIsRefusedWhole) {
    EXPECT_EQ(Config::Override({{"log", {{"verbose", true}}}}), "there is no setting log.verbose");
    EXPECT_EQ(Config::Override({{"speech", {{"cloudAddress", "x"}, {"cloudApiKey", 1}}}}),
              "speech.cloudApiKey must be of type string");
    // The address in the refused override was valid by itself, yet it must not have been applied.
    EXPECT_EQ(Config::Get<Json>("speech")["cloudAddress"], "");
}

}  // namespace
