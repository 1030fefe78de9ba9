/*
 * Checks the text layer from its tables up to the labels that draw it: how a translation table is
 * parsed and merged, how a label follows the language, how curved text is laid out, and how two
 * small helpers treat strings and lists. The fixture loads two tables and a font localizer into
 * static members of Localization, and its destructor clears them again. Labels are added under the
 * scene root, and the components on them react to Localization::SetLanguage. The last two tests
 * are plain functions in and out and use no fixture.
 */
#include "platform/device/KeyValueStore.h"
#include "platform/text/FontLocalizer.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "tests/support/SceneTest.h"
#include "ui/ListExtension.h"
#include "ui/StringExtension.h"
#include "ui/text/TextLabelLocalize.h"
#include "ui/text/WarpedTextMesh.h"

class TextTest : public SceneTest {
protected:
    TextTest() {
        // The second argument decides between replacing and merging: false starts a fresh set of
        // languages, true adds to those loaded. The second table has gaps of both kinds, an empty
        // cell for @G_No and no row at all for @G_Tap. Its TranslatorInformation column must not
        // turn up as a language.
        Localization::LoadTable("Key,English\n@G_Yes,Yes\n@G_No,No\n@G_Tap,Click\n@G_Tap Mobile,Tap", false);
        Localization::LoadTable("Key,Japanese,TranslatorInformation\n@G_Yes,Hai,polite\n@G_No,,", true);
        Localization::m_GameFontLocalizer = std::make_shared<FontLocalizer>(
            FontLocalizer{{{"Inter", {{FontLocalizer::Languages::Japanese, "Gothic"}}},
                           {"Play", {{FontLocalizer::Languages::Japanese, ""}}}}});
    }
    ~TextTest() override {
        Localization::m_GameFontLocalizer.reset();
        Localization::Unload();
    }

    // The root item is made the QObject parent too, so it owns the label and a test does not
    // delete it.
    static Label* AddLabel(const QString& text) {
        auto* label = new Label(Scene::Root()->Item());
        label->setParent(Scene::Root()->Item());
        label->SetText(text);
        return label;
    }
};

TEST_F(TextTest, AMergedLanguageFallsBackToTheFirstAndThenToTheKey) {
    EXPECT_EQ(Localization::KnownLanguages(), QStringList({"English", "Japanese"}));
    Localization::SetLanguage("Japanese");
    EXPECT_EQ(KeyValueStore::GetString("Language"), "Japanese");
    EXPECT_EQ(Localization::Get("@G_Yes"), "Hai");
    EXPECT_EQ(Localization::Get("@G_No"), "No");
    // "Tap" comes from the row "@G_Tap Mobile"; the plain row would give "Click". The variant wins
    // even though the Japanese table has neither row and the text falls back to English.
    EXPECT_EQ(Localization::Get("@G_Tap"), "Tap");
    // A key found in no language comes back unchanged. The four lookups together leave a single
    // error.
    EXPECT_EQ(Localization::Get("@G_Maybe"), "@G_Maybe");
    EXPECT_EQ(TakeErrors().size(), 1);

    // An unknown language selects the first one loaded instead of keeping Japanese.
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::language(), "English");
}

TEST_F(TextTest, ATableIsReadCellByCellAsItsRulesSay) {
    // One table holds the awkward cases together: mixed line ends, a blank line, quoted cells with
    // a comma, doubled quotes and a real line break, a written \n that becomes a line break, a row
    // with a key alone, a row with an empty key, a repeated key and a row that is too short.
    const QString table =
        "Key,English,German\r\n"
        "\r\n"
        "@G_Quoted,\"Hello, \"\"you\"\"\nthere\",\"Hallo\\n du\"\r\n"
        "@G_Alone\n"
        ",No key,Kein\n"
        "@G_Twice,First,Erst\n"
        "@G_Twice,Second,\n"
        "@G_Short,Short\n";
    ASSERT_TRUE(Localization::LoadTable(table, false));
    EXPECT_EQ(Localization::KnownLanguages(), QStringList({"English", "German"}));
    // The later @G_Twice row replaces the earlier one whole. Its German cell is empty, so German
    // yields the English "Second" and not "Erst" from the first row.
    for (const auto& [key, english, german] : {std::tuple("@G_Quoted", "Hello, \"you\"\nthere", "Hallo\n du"),
                                               {"@G_Twice", "Second", "Second"},
                                               {"@G_Short", "Short", "Short"},
                                               {"", "", ""}}) {
        Localization::SetLanguage("English");
        EXPECT_EQ(Localization::Get(key), english) << key;
        Localization::SetLanguage("German");
        EXPECT_EQ(Localization::Get(key), german) << key;
    }
    // A row without any cell and a row without a key are both dropped, so Has denies them while
    // Get still answers.
    EXPECT_FALSE(Localization::Has("@G_Alone"));
    EXPECT_FALSE(Localization::Has(""));
    EXPECT_FALSE(Localization::LoadTable("Key\n@G_Yes,Ja\n", false));
    EXPECT_EQ(Localization::Get("@G_Short"), "Short") << "a table without languages changes nothing";
    // The selected language is static state, so the test does not end with German selected.
    Localization::SetLanguage("English");
}

TEST_F(TextTest, ALabelKeepsItsKeyAndItsAuthoredFontThroughEveryChange) {
    Label* label = AddLabel("@G_Yes");
    // The authored font is set before the component is added, so that the component finds it on
    // the label.
    label->SetFontFamily("Inter");
    label->Object()->AddComponent<TextLabelLocalize>();
    RunFrames(1);
    EXPECT_EQ(label->Text(), "Yes");

    Localization::SetLanguage("Japanese");
    // Text and font are compared as one string, and no frame runs in between: the label changes
    // within SetLanguage itself.
    EXPECT_EQ(label->Text() + label->FontFamily(), "HaiGothic");
    EXPECT_EQ(Localization::LocalizeFont("Play"), "Play") << "an empty replacement leaves the font";
    EXPECT_EQ(TakeErrors().size(), 1);

    // Going back works only if the component remembers the key and the authored font. Looking up
    // the shown "Hai" and "Gothic" instead would not lead back to "Yes" and "Inter".
    Localization::SetLanguage("English");
    EXPECT_EQ(label->Text() + label->FontFamily(), "YesInter");
}

TEST_F(TextTest, ACurvedTextArchesUpwardAtEveryLength) {
    Label* label = AddLabel({});
    auto* warp = label->Object()->AddComponent<WarpedTextMesh>();
    EXPECT_FLOAT_EQ(warp->EffectiveScale(13), 45);
    warp->CurveScale = 1.08f;
    for (const int length : {5, 13, 31, 32, 60}) {
        label->SetText(QString(length, 'n'));
        RunFrames(1);
        const QVariantList glyphs = warp->Glyphs();
        // This has to stop the test on a mismatch, because the lines below index into the list.
        ASSERT_EQ(glyphs.size(), length);
        // y grows downwards, so a positive rise means that the middle glyph stands higher than the
        // first. For 5 glyphs the middle is index 2, for 60 it is index 30.
        const float rise = glyphs.front().toMap()["y"].toFloat() - glyphs[length / 2].toMap()["y"].toFloat();
        EXPECT_GT(rise, 0) << length;
        EXPECT_LT(rise, 2 * warp->m_UnitLength) << length;
        // The first glyph leans left and the last leans right, as on the two ends of an arch.
        EXPECT_LT(glyphs.front().toMap()["angle"].toFloat(), 0);
        EXPECT_GT(glyphs.back().toMap()["angle"].toFloat(), 0);
    }
}

TEST_F(TextTest, ACurvedTextInJapaneseIsSetLargerAndFlatter) {
    Label* label = AddLabel("curved");
    auto* warp = label->Object()->AddComponent<WarpedTextMesh>();
    warp->m_OriginalFont = "Inter";
    RunFrames(1);
    // Japanese comes twice, with English between, to show that size and scale are set afresh on
    // each change and do not build up.
    for (const auto& [language, font, size, scale] : {std::tuple("Japanese", "Gothic", 0.4f, 2.75f),
                                                      {"English", "Inter", 0.3f, 1.08f},
                                                      {"Japanese", "Gothic", 0.4f, 2.75f}}) {
        Localization::SetLanguage(language);
        EXPECT_EQ(label->FontFamily(), font) << language;
        EXPECT_FLOAT_EQ(warp->m_FontSize, size) << language;
        EXPECT_FLOAT_EQ(warp->CurveScale, scale) << language;
    }
    Localization::SetLanguage("English");
}

TEST(StringExtension, SeparatesWords) {
    // A run of capitals stays one word until a capital that is followed by a small letter:
    // GRSTaxOffice splits before the T. A digit starts a word after a letter, but a small letter
    // after a digit does not, hence "level 2ore". An underscore stays where it is.
    const std::pair<QString, QString> cases[] = {
        {"CommercialComplex", "Commercial Complex"},
        {"BaseStation01", "Base Station 01"},
        {"GRS", "GRS"},
        {"GRSTaxOffice", "GRS Tax Office"},
        {"BuildGRSNow", "Build GRS Now"},
        {"", ""},
        {"UnlockGRS", "Unlock GRS"},
        {"level2ore", "level 2ore"},
        {"MyXPBoost", "My XP Boost"},
        {"ProductionBonusXP", "Production Bonus XP"},
        {"Level10Reached", "Level 10 Reached"},
        {"HQ", "HQ"},
        {"UpgradeKit_Superior", "Upgrade Kit_ Superior"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StringExtension::SeparateCamelCase(text), expected);
    }
    // The colour is written as red, green, blue, alpha: 10 becomes 0A and the alpha of 128 becomes
    // 80 at the end.
    EXPECT_EQ(StringExtension::Color("ore", QColor(255, 10, 0, 128)), "<color=#FF0A0080>ore</color>");
    EXPECT_EQ(StringExtension::RemoveWhiteSpaces(" a b\tc "), "ab\tc");
}

TEST(ListExtension, PicksWithinItsBoundsAndRemovesEachElementOnce) {
    QList<int> list = {1, 2, 3, 4, 5};
    std::set<int> picked;
    for (int draw = 0; draw < 200; ++draw) {
        // The 3 limits the choice to the first three elements, so 4 and 5 must never be drawn.
        picked.insert(ListExtension::PickRandom(list, 3));
    }
    EXPECT_EQ(picked, std::set({1, 2, 3}));

    std::multiset<int> removed;
    // Six draws from five elements: the last one meets an empty list and gives a default int,
    // which is the 0 in the expected set.
    for (int draw = 0; draw < 6; ++draw) {
        removed.insert(ListExtension::RemoveRandom(list));
    }
    EXPECT_EQ(removed, std::multiset({0, 1, 2, 3, 4, 5}));

    const QList<int> pair = {7, 8};
    std::set<int> fromPair;
    for (int draw = 0; draw < 100; ++draw) {
        // A limit beyond the end is cut down to the size of the list.
        fromPair.insert(ListExtension::PickRandom(pair, 3));
    }
    EXPECT_EQ(fromPair, std::set({7, 8}));
    QList<QString> none;
    EXPECT_EQ(ListExtension::PickRandom(none), QString());
    EXPECT_EQ(ListExtension::RemoveRandom(none), QString());
    EXPECT_TRUE(none.isEmpty());
}
