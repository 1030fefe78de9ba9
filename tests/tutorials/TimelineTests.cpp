#include "platform/text/Localization.h"
#include "tests/tutorials/TutorialTest.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialDialogPage.h"
#include "tutorials/TutorialTicker.h"
#include "tutorials/dialog/TutorialData.h"
#include "tutorials/timeline/TutorialsCollection.h"

namespace {

constexpr const char* LESSONS = R"({
  "m_UniqueID": "test", "m_GamePlayEvents": ["Start", "Built", "End", "Reset"],
  "m_Timeline": [
    { "m_TutorialName": "First",
      "m_StartConditions": {"TriggerEvent": {"EventName": "Start"}},
      "m_EndConditions": {"TriggerEvent": {"EventName": "End"}},
      "m_ResetConditions": {"TriggerEvent": {"EventName": "Reset"}}, "m_RestartOnReset": true,
      "m_TutorialSteps": [
        { "m_TextPages": [{"m_DialogText": "hello"}] },
        { "m_TextPages": [{"m_DialogText": "build"}], "m_TaskCheckboxText": "Build a farm",
          "m_FullfillmentCondition": {"TriggerEvent": {"EventName": "Built", "Parameters": [
            {"AnyValue": true}, {"ParameterType": "String", "StringValue": "Farm"}]}},
          "m_DelayAfterCompletion": 5, "m_SendTutorialEventOnComplete": [{"EventName": "Unlock"}] } ] },
    { "m_TutorialName": "Second", "m_AutoStartXXSecAfterPrevious": 1,
      "m_TutorialSteps": [
        { "m_TextPages": [{"m_DialogText": "level up"}],
          "m_FullfillmentCondition": {"GamePlayConditions": [
            {"GamePlayValueName": "PlayerLevel", "CompareMethod": "GreaterThan", "CompareValue": {"IntValue": 1}}]},
          "m_SendTutorialEventOnComplete": [{"EventName": "Done"}] } ] } ] })";

class TimelineTest : public TutorialTest {
protected:
    TimelineTest() {
        Pellarin::TutorialEventsListeners.Subscribe(
            Add<Pellarin>(), [this](const QString& name, const auto&) { m_Sent.append(name); });
        Pellarin::ReplaceTutorialCollection(
            0, std::make_shared<TutorialsCollection>(Authored<TutorialsCollection>(LESSONS)));
        RunFrames(1);
        Pellarin::SendGamePlayEvent("Start");
    }

    void GoToTask() {
        TurnPage();
        TurnPage();
    }

    void Restart() {
        RunFrames(2);
        Pellarin::ResetAll();
        Pellarin::StartOrResumeTutorials();
    }

    QStringList m_Sent;
};

TEST_F(TimelineTest, PlaysPagesTaskAndDelayThenStartsTheNextByItself) {
    EXPECT_EQ(Page(), "hello");
    GoToTask();
    Pellarin::SendGamePlayEvent("Built", "Farm", "Storage");
    RunSeconds(6);
    EXPECT_EQ(TaskLine(), "Build a farm");

    Pellarin::SendGamePlayEvent("Built", {}, "Farm");
    RunSeconds(2.2F);
    EXPECT_EQ(TaskLine(), "");
    EXPECT_TRUE(m_Sent.isEmpty());
    RunSeconds(4);
    EXPECT_EQ(Page(), "level up");

    m_Save->playerData->m_XP = 100;
    RunFrames(1);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(m_Sent, QStringList({"Unlock", "Done"}));
}

TEST_F(TimelineTest, AnEventDuringAPageCountsOnceThePageIsClosed) {
    TurnPage();
    Pellarin::SendGamePlayEvent("Built", {}, "Farm");
    RunSeconds(6);
    EXPECT_EQ(Page(), "build");
    TurnPage();
    EXPECT_EQ(TaskLine(), "");
    RunSeconds(5.1F);
    EXPECT_EQ(m_Sent, QStringList({"Unlock"}));
}

TEST_F(TimelineTest, ARestartReplaysTheStepWithoutThePagesReadButNoFinishedTutorial) {
    TurnPage();
    Restart();
    EXPECT_EQ(Page(), "build");
    TurnPage();
    Restart();
    RunFrames(1);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(TaskLine(), "Build a farm");

    Pellarin::SendGamePlayEvent("End");
    Restart();
    Pellarin::SendGamePlayEvent("Start");
    EXPECT_EQ(Page(), "");
    RunSeconds(1.1F);
    EXPECT_EQ(Page(), "level up");
}

TEST_F(TimelineTest, AnEndDuringTheDelayStillSendsTheUnlockOnce) {
    GoToTask();
    Pellarin::SendGamePlayEvent("Built", {}, "Farm");
    Pellarin::SendGamePlayEvent("End");
    RunSeconds(6);
    EXPECT_EQ(m_Sent, QStringList({"Unlock"}));
}

TEST_F(TimelineTest, ResettingAndForcingAbortTheStepWithoutItsEvents) {
    GoToTask();
    Pellarin::SendGamePlayEvent("Reset");
    EXPECT_EQ(Page(), "hello");
    EXPECT_EQ(TaskLine(), "");

    EXPECT_FALSE(Pellarin::ForceSetTutorial("Second", true, true, true));
    EXPECT_TRUE(Pellarin::ForceSetTutorial("Second", true, true, false));
    EXPECT_FALSE(Pellarin::ForceSetTutorial("First", true, true, false));
    EXPECT_EQ(Page(), "level up");
    EXPECT_TRUE(m_Sent.isEmpty());
}

TEST_F(TimelineTest, AFinishingStepLeavesADialogTutorialsPageAlone) {
    GoToTask();
    int closings = 0;
    TutorialWindow::Instance->Init(TutorialData{.m_Pages = {{"@T_GuideName"}}}, [&] { ++closings; });
    Pellarin::SendGamePlayEvent("End");
    RunSeconds(1.1F);
    EXPECT_EQ(Page(), "Major Zevara");
    TurnPage();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Page(), "level up");
}

TEST_F(TimelineTest, WithoutThePageWindowAPlainPageServes) {
    TutorialWindow::Instance->Object()->DestroyNow();
    Pellarin::SendGamePlayEvent("Reset");
    for (const char* expected : {"hello", "build"}) {
        auto* page = Scene::Root()->GetComponentInChildren<TutorialDialogPage>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->m_DialogText->Text(), expected);
        page->OnContinuePressed();
        RunFrames(1);
    }
    EXPECT_EQ(TaskLine(), "Build a farm");
}

TEST_F(TimelineTest, ATaskSetDuringTheTickWaitsAndShowsOnlyIfStillActive) {
    for (const bool isDoneMeanwhile : {false, true}) {
        TutorialTicker::SetTask("old");
        TutorialTicker::CompleteTask();
        TutorialTicker::SetTask("new");
        if (isDoneMeanwhile) {
            TutorialTicker::CompleteTask();
        }
        RunSeconds(1);
        EXPECT_EQ(TaskLine(), "old");
        RunSeconds(1.2F);
        EXPECT_EQ(TaskLine(), isDoneMeanwhile ? "" : "new");
    }
}

TEST_F(TimelineTest, TheTaskLineFollowsTheLanguageAndDropsItsReasonOnceTicked) {
    TutorialTicker::SetTask("@T_Mine_Task");
    TutorialTicker::SetReason("Mine: No workers");
    const QString english = TaskLine();
    EXPECT_EQ(ShownText("Tutorial Task Reason"), "Mine: No workers");

    Localization::SetLanguage("German");
    EXPECT_NE(TaskLine(), english);
    EXPECT_EQ(TaskLine(), Localization::Get("@T_Mine_Task"));
    Localization::SetLanguage("English");
    EXPECT_EQ(TaskLine(), english);

    TutorialTicker::CompleteTask();
    EXPECT_EQ(ShownText("Tutorial Task Reason"), "");
}

}  // namespace
