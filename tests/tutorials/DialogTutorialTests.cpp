/*
 * Plays small dialog tutorials, written as JSON, through TutorialSystem and checks the page on
 * screen and the list of completed tutorials in the save. Tests report triggers such as a landing
 * or a construction, then turn the pages through the fixture. A tutorial can outlast its last page
 * while its pointer waits to be obeyed, so the list is checked as well as the window. The matching
 * of triggers is also tested by itself, without a scene.
 */
#include "foundation/GameManager.h"
#include "platform/text/Localization.h"
#include "tests/tutorials/TutorialTest.h"
#include "tutorials/TutorialSystem.h"

namespace {

using Trigger = TutorialSystem::ETutorialTriggerType;

// Here "landing" has two pages and then a pointer that ends when a farm is built. The other two
// have no pages, so they complete as soon as they run, but "farms" must first find "landing"
// completed.
constexpr const char* DIALOGS = R"({ "m_AllTutorials": [
  { "m_TutorialID": "landing", "m_Trigger": {"m_Trigger": "PlanetLanding", "m_StringData": "A"},
    "m_Pages": [{"m_DialogText": "@T_GuideName"}, {"m_DialogText": "@T_GuideRole"}],
    "m_UnlocksUI": "BackToSpace", "m_ResetWithPlanetID": "A", "m_TriggersHighlighting": true,
    "m_TriggeredHighlighting": {"m_EndCondition": "Planet_Build", "m_EndConditionBuildingType": "Farm"} },
  { "m_TutorialID": "farms", "m_Dependencies": ["landing"],
    "m_Trigger": {"m_Trigger": "Construction", "m_BuildingType": "Farm", "m_IntData": 3} },
  { "m_TutorialID": "sea", "m_Trigger": {"m_Trigger": "SpecialTerrainSelected", "m_IntData": 5} } ] })";

class DialogTutorialTest : public TutorialTest {
protected:
    DialogTutorialTest() { Add<TutorialSystem>()->UseSet(Authored<TutorialSet>(DIALOGS)); }
    // The flag is static, so a test that sets it would otherwise change the tests that run after
    // it.
    ~DialogTutorialTest() override { GameManager::SkipTutorialsMode = false; }

    const QStringList& Completed() const { return m_Save->tutorialData->cTuts; }
};

TEST_F(DialogTutorialTest, ShowsOnceAndLastsUntilItsPointerIsObeyed) {
    // The trigger names planet "A", so a landing on "B" shows nothing.
    TutorialSystem::OnPlanet_Landed("B");
    EXPECT_EQ(Page(), "");
    TutorialSystem::OnPlanet_Landed("A");
    EXPECT_EQ(ShownText("Tutorial Page Counter"), "1 / 2");
    TurnPage();
    TurnPage();

    // Both pages are closed, but the pointer still waits for a farm. Meanwhile "sea" must not
    // complete although its number fits, and a storage building must not count as the farm.
    TutorialSystem::RunTutorial(Trigger::SpecialTerrainSelected, {}, 5);
    TutorialSystem::OnBuildingConstructionStarted(EBuildingType::Storage);
    EXPECT_TRUE(Completed().isEmpty());
    TutorialSystem::OnBuildingConstructionStarted(EBuildingType::Farm);
    EXPECT_EQ(Completed(), QStringList({"landing"}));

    TutorialSystem::OnPlanet_Landed("A");
    EXPECT_EQ(Page(), "");
    // Abandoning "A" takes "landing" off the completed ones because its m_ResetWithPlanetID is
    // "A"; without this call the landing above showed nothing.
    TutorialSystem::OnAbandonPlanet("A");
    TutorialSystem::OnPlanet_Landed("A");
    EXPECT_EQ(Page(), "Major Zevara");
}

TEST_F(DialogTutorialTest, SkippedTutorialsShowNothingButStillUnlock) {
    // With the flag set, the landing completes the tutorial at once: no page is turned and no farm
    // is built, yet its unlock is granted.
    GameManager::SkipTutorialsMode = true;
    TutorialSystem::OnPlanet_Landed("A");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Completed(), QStringList({"landing"}));
    EXPECT_TRUE(m_Save->unlockData->IsUIElementUnlocked(SaveGame::UnlockData::EUIUnlocks::BackToSpace));
}

TEST_F(DialogTutorialTest, CountsAreThresholdsTerrainsAreExactAndDependenciesComeFirst) {
    // Four farms are enough for the threshold of 3, but "landing" is not completed yet, so this
    // must do nothing.
    TutorialSystem::RunTutorial(Trigger::Construction, {}, 4, EBuildingType::Farm);
    m_Save->tutorialData->CompletedTutorial("landing");
    // The dependency is now met, but 2 is below the threshold of 3. The terrain number 6 fails
    // too, since it must equal 5 and not merely reach it.
    TutorialSystem::RunTutorial(Trigger::Construction, {}, 2, EBuildingType::Farm);
    TutorialSystem::RunTutorial(Trigger::SpecialTerrainSelected, {}, 6);
    EXPECT_EQ(Completed(), QStringList({"landing"}));
    TutorialSystem::RunTutorial(Trigger::Construction, {}, 4, EBuildingType::Farm);
    TutorialSystem::RunTutorial(Trigger::SpecialTerrainSelected, {}, 5);
    EXPECT_EQ(Completed(), QStringList({"landing", "farms", "sea"}));
}

TEST(DialogTutorialTrigger, ANumberIsALeastOneExceptForATerrainAndZeroTakesOnlyNone) {
    using enum Trigger;
    using Tutorial = TutorialData::TutorialTrigger;
    // One row of the table: the tutorial's trigger, the kind and details reported by the game, and
    // whether they fit.
    struct Case {
        Tutorial tutorial;
        Trigger reported;
        TutorialDetails details;
        bool matches;
    };
    const Tutorial threeFarms{Construction, EBuildingType::Farm, {}, 3};
    const Tutorial sea{SpecialTerrainSelected, EBuildingType::None, {}, 5};
    // A wanted number of 0 accepts 0 and below but not 1, whereas -1 in the next trigger accepts
    // any number, from -7 to 70.
    const Tutorial none{ResearchTaskProgress, EBuildingType::None, {}, 0};
    const Tutorial any{ResearchTaskProgress, EBuildingType::None, {}, -1};
    const Tutorial onA{PlanetLanding, EBuildingType::None, "A", -1};
    // The rows for three farms change one thing at a time: 3 and 9 farms fit, while 2 farms,
    // another building or another kind of trigger do not. Text must match in case and may not be
    // missing when the trigger names one; a trigger without text accepts "B".
    for (const auto& [tutorial, reported, details, matches] : {
             Case{threeFarms, Construction, {{}, 3, EBuildingType::Farm}, true},
             Case{threeFarms, Construction, {{}, 2, EBuildingType::Farm}, false},
             Case{threeFarms, Construction, {{}, 9, EBuildingType::Farm}, true},
             Case{threeFarms, Construction, {{}, 3, EBuildingType::Storage}, false},
             Case{threeFarms, BuildingBoostActivated, {{}, 3, EBuildingType::Farm}, false},
             Case{sea, SpecialTerrainSelected, {{}, 5}, true},
             Case{sea, SpecialTerrainSelected, {{}, 6}, false},
             Case{none, ResearchTaskProgress, {{}, 0}, true},
             Case{none, ResearchTaskProgress, {{}, -1}, true},
             Case{none, ResearchTaskProgress, {{}, 1}, false},
             Case{any, ResearchTaskProgress, {{}, -7}, true},
             Case{any, ResearchTaskProgress, {{}, 70}, true},
             Case{onA, PlanetLanding, {"A"}, true},
             Case{onA, PlanetLanding, {"a"}, false},
             Case{onA, PlanetLanding, {}, false},
             Case{any, ResearchTaskProgress, {"B"}, true},
         }) {
        EXPECT_EQ(tutorial.Matches(reported, details), matches)
            << EnumName(tutorial.m_Trigger).toStdString() << " " << details.number << " "
            << details.text.toStdString();
    }
}

TEST_F(DialogTutorialTest, RepeatedTutorialsShowAtEveryTriggerAndConstructionOnesOncePerLanding) {
    // "after" has no trigger and is run by the done action of "lab". "lab" asks for highlighting
    // but names no end condition, so it has nothing to wait for once its page is closed.
    TutorialSystem::instance->UseSet(Authored<TutorialSet>(R"({ "m_AllowTutorialsRepetition": true,
      "m_AllTutorials": [
        { "m_TutorialID": "lab", "m_Trigger": {"m_Trigger": "ResearchTreeOpened"},
          "m_Pages": [{"m_DialogText": "@T_GuideName"}], "m_TriggersHighlighting": true,
          "OnTutorialDone": {"RunTutorial": "after"} },
        { "m_TutorialID": "after", "m_Pages": [{"m_DialogText": "@T_GuideRole"}] },
        { "m_TutorialID": "farm", "m_Trigger": {"m_Trigger": "Construction", "m_BuildingType": "Farm"},
          "m_Pages": [{"m_DialogText": "@T_GuideName"}] } ] })"));
    const QString role = Localization::Get("@T_GuideRole");
    for (int opening = 0; opening < 2; ++opening) {
        TutorialSystem::RunTutorial(Trigger::ResearchTreeOpened);
        EXPECT_EQ(Page(), "Major Zevara") << opening;
        TurnPage();
        EXPECT_EQ(Page(), role) << "a pointer of no kind finishes at once, and the done action follows";
        TurnPage();
    }
    // With repetition allowed, finished tutorials are not entered in the save, which is why the
    // second opening could show the same pages.
    EXPECT_TRUE(Completed().isEmpty());
    // The first construction shows the page, the second does not, and a landing makes it available
    // again. No tutorial of this set is triggered by a landing, so the page in the third round
    // belongs to the construction.
    for (const auto& [landing, shown] :
         {std::pair{false, true}, std::pair{false, false}, std::pair{true, true}}) {
        if (landing) {
            TutorialSystem::OnPlanet_Landed("A");
        }
        TutorialSystem::RunTutorial(Trigger::Construction, {}, 1, EBuildingType::Farm);
        EXPECT_EQ(Page(), shown ? "Major Zevara" : "");
        TurnPage();
    }
}

}  // namespace
