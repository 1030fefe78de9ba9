#include "foundation/GameManager.h"
#include "tests/tutorials/TutorialTest.h"
#include "tutorials/TutorialSystem.h"

namespace {

using Trigger = TutorialSystem::ETutorialTriggerType;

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
    ~DialogTutorialTest() override { GameManager::SkipTutorialsMode = false; }

    const QStringList& Completed() const { return m_Save->tutorialData->cTuts; }
};

TEST_F(DialogTutorialTest, ShowsOnceAndLastsUntilItsPointerIsObeyed) {
    TutorialSystem::OnPlanet_Landed("B");
    EXPECT_EQ(Page(), "");
    TutorialSystem::OnPlanet_Landed("A");
    EXPECT_EQ(ShownText("Tutorial Page Counter"), "1 / 2");
    TurnPage();
    TurnPage();

    TutorialSystem::RunTutorial(Trigger::SpecialTerrainSelected, {}, 5);
    TutorialSystem::OnBuildingConstructionStarted(EBuildingType::Storage);
    EXPECT_TRUE(Completed().isEmpty());
    TutorialSystem::OnBuildingConstructionStarted(EBuildingType::Farm);
    EXPECT_EQ(Completed(), QStringList({"landing"}));

    TutorialSystem::OnPlanet_Landed("A");
    EXPECT_EQ(Page(), "");
    TutorialSystem::OnAbandonPlanet("A");
    TutorialSystem::OnPlanet_Landed("A");
    EXPECT_EQ(Page(), "Major Zevara");
}

TEST_F(DialogTutorialTest, SkippedTutorialsShowNothingButStillUnlock) {
    GameManager::SkipTutorialsMode = true;
    TutorialSystem::OnPlanet_Landed("A");
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(Completed(), QStringList({"landing"}));
    EXPECT_TRUE(m_Save->unlockData->IsUIElementUnlocked(SaveGame::UnlockData::EUIUnlocks::BackToSpace));
}

TEST_F(DialogTutorialTest, CountsAreThresholdsTerrainsAreExactAndDependenciesComeFirst) {
    TutorialSystem::RunTutorial(Trigger::Construction, {}, 4, EBuildingType::Farm);
    m_Save->tutorialData->CompletedTutorial("landing");
    TutorialSystem::RunTutorial(Trigger::Construction, {}, 2, EBuildingType::Farm);
    TutorialSystem::RunTutorial(Trigger::SpecialTerrainSelected, {}, 6);
    EXPECT_EQ(Completed(), QStringList({"landing"}));
    TutorialSystem::RunTutorial(Trigger::Construction, {}, 4, EBuildingType::Farm);
    TutorialSystem::RunTutorial(Trigger::SpecialTerrainSelected, {}, 5);
    EXPECT_EQ(Completed(), QStringList({"landing", "farms", "sea"}));
}

}  // namespace
