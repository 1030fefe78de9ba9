/*
 * Feeds small timelines, written as JSON, to Pellarin and checks the pages, task line, sent
 * events, log and stored progress as gameplay events arrive and time passes. A fixture puts its
 * timeline in slot 0 and runs a frame; after that, named events start, fulfil, end or reset the
 * tutorials, which play in the order of the timeline. Pages go through the shared TutorialWindow
 * and tasks through TutorialTicker, each with its own timing. Events sent by the lessons collect
 * in m_Sent, whose order and length show what was completed and how often. Argument matching and
 * value comparison also have tables of their own.
 */
#include <QCoreApplication>

#include "platform/device/KeyValueStore.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/widgets/Sprite.h"
#include "tests/tutorials/TutorialTest.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialDialogPage.h"
#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/TutorialTicker.h"
#include "tutorials/dialog/TutorialData.h"
#include "tutorials/highlight/TutorialHighlightingManager.h"
#include "tutorials/timeline/TutorialsCollection.h"

namespace {

// The first step of "First" is over when its page closes. The second needs "Built" with anything
// as its first argument and "Farm" as its second, then waits 5 seconds before it sends "Unlock".
// "Second" has no start event: it begins 1 second after "First" ends and waits for a level above
// 1.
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
    // Pellarin is added first, then given its lessons, and a frame runs before "Start" is sent.
    // Each test therefore begins with the page "hello" on screen.
    TimelineTest() {
        Pellarin::TutorialEventsListeners.Subscribe(
            Add<Pellarin>(), [this](const QString& name, const auto&) { m_Sent.append(name); });
        Pellarin::ReplaceTutorialCollection(
            0, std::make_shared<TutorialsCollection>(Authored<TutorialsCollection>(LESSONS)));
        RunFrames(1);
        Pellarin::SendGamePlayEvent("Start");
    }

    // Closes "hello" and then "build", which leaves the task line waiting for a farm.
    void GoToTask() {
        TurnPage();
        TurnPage();
    }

    // The frames come first so that the current progress is stored before ResetAll drops the
    // running state; StartOrResumeTutorials then reads it back as after a launch of the game.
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
    // "Farm" stands in the first place, where anything is accepted, and the second holds
    // "Storage", so the step is not fulfilled. Six seconds would have outlasted its delay of 5.
    Pellarin::SendGamePlayEvent("Built", "Farm", "Storage");
    RunSeconds(6);
    EXPECT_EQ(TaskLine(), "Build a farm");

    Pellarin::SendGamePlayEvent("Built", {}, "Farm");
    // The ticked line leaves after about 2 seconds, while the step's own delay of 5 still holds
    // back "Unlock".
    RunSeconds(2.2F);
    EXPECT_EQ(TaskLine(), "");
    EXPECT_TRUE(m_Sent.isEmpty());
    // Now 6.2 seconds have passed since the farm: 5 for the delay and 1 until "Second" starts.
    RunSeconds(4);
    EXPECT_EQ(Page(), "level up");

    // The experience lifts the player above level 1. The condition is polled, so a frame must run,
    // and the page then closes without being turned.
    m_Save->playerData->m_XP = 100;
    RunFrames(1);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(m_Sent, QStringList({"Unlock", "Done"}));
}

TEST_F(TimelineTest, AnEventDuringAPageCountsOnceThePageIsClosed) {
    TurnPage();
    // The event arrives while "build" is still open. It has to be remembered, because it is not
    // sent again.
    Pellarin::SendGamePlayEvent("Built", {}, "Farm");
    RunSeconds(6);
    // Fulfilment does not close the page or let the step finish, even after 6 seconds.
    EXPECT_EQ(Page(), "build");
    TurnPage();
    // The remembered event completes the step as the page closes, so no task is left to show, and
    // the delay of 5 seconds follows.
    EXPECT_EQ(TaskLine(), "");
    RunSeconds(5.1F);
    EXPECT_EQ(m_Sent, QStringList({"Unlock"}));
}

TEST_F(TimelineTest, ARestartReplaysTheStepWithoutThePagesReadButNoFinishedTutorial) {
    TurnPage();
    Restart();
    // The step with "hello" was finished before the restart, so play resumes at the second step.
    EXPECT_EQ(Page(), "build");
    TurnPage();
    Restart();
    RunFrames(1);
    // This time the page of the running step had been read: the step comes back, but with its task
    // line alone.
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(TaskLine(), "Build a farm");

    Pellarin::SendGamePlayEvent("End");
    Restart();
    // "First" has ended, and the restart must not forget it, so its start event shows nothing. The
    // wait of 1 second for "Second" carries on after the restart.
    Pellarin::SendGamePlayEvent("Start");
    EXPECT_EQ(Page(), "");
    RunSeconds(1.1F);
    EXPECT_EQ(Page(), "level up");
}

TEST_F(TimelineTest, AnEndDuringTheDelayStillSendsTheUnlockOnce) {
    GoToTask();
    Pellarin::SendGamePlayEvent("Built", {}, "Farm");
    // The step is fulfilled but still in its delay of 5 seconds when its tutorial ends. The event
    // must go out all the same, and the 6 seconds that follow show that the delay does not send it
    // a second time.
    Pellarin::SendGamePlayEvent("End");
    RunSeconds(6);
    EXPECT_EQ(m_Sent, QStringList({"Unlock"}));
}

TEST_F(TimelineTest, ResettingAndForcingAbortTheStepWithoutItsEvents) {
    GoToTask();
    // "First" has m_RestartOnReset, so it goes straight back to its first page without waiting for
    // "Start".
    Pellarin::SendGamePlayEvent("Reset");
    EXPECT_EQ(Page(), "hello");
    EXPECT_EQ(TaskLine(), "");

    // While "First" is running, the same request is refused with the last flag true and accepted
    // with it false.
    EXPECT_FALSE(Pellarin::ForceSetTutorial("Second", true, true, true));
    EXPECT_TRUE(Pellarin::ForceSetTutorial("Second", true, true, false));
    // "First" stands before "Second" in the timeline. Forcing it now returns false and must leave
    // the page of "Second" on screen.
    EXPECT_FALSE(Pellarin::ForceSetTutorial("First", true, true, false));
    EXPECT_EQ(Page(), "level up");
    EXPECT_TRUE(m_Sent.isEmpty());
}

TEST_F(TimelineTest, AFinishingStepLeavesADialogTutorialsPageAlone) {
    GoToTask();
    int closings = 0;
    // Opens a page that belongs to no timeline step, while the timeline waits at its task.
    TutorialWindow::Instance->Init(TutorialData{.m_Pages = {{"@T_GuideName"}}}, [&] { ++closings; });
    Pellarin::SendGamePlayEvent("End");
    // "Second" is due 1 second after the end, but its page must not replace the one already open.
    RunSeconds(1.1F);
    EXPECT_EQ(Page(), "Major Zevara");
    TurnPage();
    // Closing the foreign page calls its own callback once, and only then is the waiting page
    // shown.
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Page(), "level up");
}

TEST_F(TimelineTest, WithoutThePageWindowAPlainPageServes) {
    // With the window gone, the reset restarts "First", and its pages must now appear as separate
    // TutorialDialogPage objects in the scene.
    TutorialWindow::Instance->Object()->DestroyNow();
    Pellarin::SendGamePlayEvent("Reset");
    for (const char* expected : {"hello", "build"}) {
        auto* page = Scene::Root()->GetComponentInChildren<TutorialDialogPage>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->m_DialogText->Text(), expected);
        page->OnContinuePressed();
        // The frame lets the pressed page give way to the next, so that the following search finds
        // the new one.
        RunFrames(1);
    }
    EXPECT_EQ(TaskLine(), "Build a farm");
}

// A completed task stays on screen, ticked, for about 2 seconds. A task set in that time waits
// behind it, and is dropped if it is completed before its turn comes.
TEST_F(TimelineTest, ATaskSetDuringTheTickWaitsAndShowsOnlyIfStillActive) {
    for (const bool isDoneMeanwhile : {false, true}) {
        TutorialTicker::SetTask("old");
        TutorialTicker::CompleteTask();
        // "old" is already ticked here, so "new" has to wait. In the second round it is completed
        // while waiting and must never appear.
        TutorialTicker::SetTask("new");
        if (isDoneMeanwhile) {
            TutorialTicker::CompleteTask();
        }
        RunSeconds(1);
        EXPECT_EQ(TaskLine(), "old");
        // Now 2.2 seconds after the tick, "old" has made way for "new" or for an empty line.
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
    // The line is worked out again from its key when the language changes; a text translated once,
    // when the task was set, would stay English.
    EXPECT_EQ(TaskLine(), Localization::Get("@T_Mine_Task"));
    Localization::SetLanguage("English");
    EXPECT_EQ(TaskLine(), english);

    TutorialTicker::CompleteTask();
    // The reason disappears as soon as the task is completed, without waiting for the ticked line
    // to leave.
    EXPECT_EQ(ShownText("Tutorial Task Reason"), "");
}

}  // namespace

namespace {

TEST(GamePlayEvents, AnArgumentMatchesByKindAndExactValue) {
    using Type = GamePlayEventParameter::EParameterType;
    // One row of the table: what the lesson expects, what the game passes, and whether they match.
    struct Case {
        GamePlayEventParameter expected;
        QVariant argument;
        bool matches;
    };
    const QVariant absent;
    // Kinds are not converted: the text "3" does not match the number 3, in either direction. An
    // absent argument satisfies AnyValue alone, while an empty text that is present matches an
    // expected empty text. Case counts, so "farm" is not "Farm".
    for (const auto& [expected, argument, matches] : {
             Case{{.AnyValue = true}, absent, true},
             Case{{.ParameterType = Type::String}, absent, false},
             Case{{.ParameterType = Type::String}, QString(), true},
             Case{{.ParameterType = Type::String, .StringValue = "Farm"}, QString("Farm"), true},
             Case{{.ParameterType = Type::String, .StringValue = "Farm"}, QString("farm"), false},
             Case{{.ParameterType = Type::String, .StringValue = "3"}, 3, false},
             Case{{.ParameterType = Type::Int, .IntValue = 3}, 3, true},
             Case{{.ParameterType = Type::Int, .IntValue = 3}, QString("3"), false},
             Case{{.ParameterType = Type::Int}, absent, false},
         }) {
        EXPECT_EQ(expected.DoesParameterMatch(argument), matches) << argument.toString().toStdString();
    }

    const GamePlayEventInstance connected{
        "Building Connected",
        {{.AnyValue = true}, {.ParameterType = Type::String, .StringValue = "Factory"}}};
    // Five arguments against two parameters: the surplus is ignored, but order counts, so the same
    // two buildings swapped do not match.
    const QVariantList storageToFactory{QString("Storage"), QString("Factory"), {}, {}, {}};
    EXPECT_TRUE(connected.DoesEventMatch("Building Connected", storageToFactory));
    EXPECT_FALSE(
        connected.DoesEventMatch("Building Connected", {QString("Factory"), QString("Storage"), {}, {}, {}}));
    EXPECT_FALSE(connected.DoesEventMatch("building connected", storageToFactory));
    EXPECT_FALSE(connected.DoesEventMatch("Building Connected", {QString("Storage")})) << "fewer arguments";
    EXPECT_FALSE(GamePlayEventInstance{}.DoesEventMatch("", {{}, {}, {}, {}, {}})) << "no name, no match";
}

class GamePlayValues : public TutorialTest {
protected:
    GamePlayValues() {
        Log::OnLine.Subscribe(&m_Listener, [this](Log::Level, const QString& line) { m_Log.append(line); });
    }

    // The event loop runs first, so that log lines delivered through it are in the list before it
    // is joined.
    QString Logged() {
        QCoreApplication::processEvents();
        return m_Log.join('\n');
    }

    QObject m_Listener;
    QStringList m_Log;
};

TEST_F(GamePlayValues, TextsAreEqualOrDifferAndNumbersAreComparedAsSigned) {
    using Type = GamePlayEventParameter::EParameterType;
    using enum GamePlayValueInstance::ECompareMethod;
    // One row of the table, read with the game's value on the left: value, method, compareWith.
    struct Case {
        GamePlayValueInstance::ECompareMethod method;
        GamePlayEventParameter compareWith;
        QVariant value;
        bool met;
    };
    const GamePlayEventParameter a1{.ParameterType = Type::String, .StringValue = "A1"};
    // For texts, LessThan and GreaterThan mean no more than "differs": "B2" passes LessThan
    // against "A1", and "A1" fails GreaterThan against itself. Numbers are read as signed 32-bit,
    // so 4294967295U counts as -1, which is below 0 and equal to -1. A text never equals a number,
    // and a missing value does not pass for 0.
    for (const auto& [method, compareWith, value, met] : {
             Case{Equal, a1, QString("A1"), true},
             Case{NotEqual, a1, QString("A1"), false},
             Case{NotEqual, a1, QString("B2"), true},
             Case{LessThan, a1, QString("B2"), true},
             Case{GreaterThan, a1, QString("A1"), false},
             Case{NotEqual, a1, QString(""), true},
             Case{Equal, {.ParameterType = Type::String, .StringValue = "1"}, 1, false},
             Case{GreaterThan, {.IntValue = 5}, 6U, true},
             Case{GreaterThan, {.IntValue = 5}, 5U, false},
             Case{LessThan, {.IntValue = 0}, 4294967295U, true},
             Case{Equal, {.IntValue = -1}, 4294967295U, true},
             Case{NotEqual, {.IntValue = 2}, 3, true},
             Case{Equal, {.IntValue = 0}, QVariant(), false},
         }) {
        const GamePlayValueInstance condition{"Value", method, compareWith};
        EXPECT_EQ(condition.IsMetBy(value), met)
            << EnumName(method).toStdString() << " " << value.toString().toStdString();
    }

    // An empty parameter compares as a number, so a text value cannot be read and the condition is
    // not met. TakeErrors is not called here, so the message must be logged below the error level,
    // or the fixture would fail the test.
    EXPECT_FALSE((GamePlayValueInstance{"Value", Equal, {}}.IsMetBy(QString("A1"))));
    EXPECT_TRUE(
        Logged().contains("Cannot cast gameplay value type to int, because the type QString is not "
                          "supported by the Pellarin plugin."))
        << Logged().toStdString();
}

TEST_F(GamePlayValues, ValuesAreAskedOfTheGameByName) {
    using Type = GamePlayEventParameter::EParameterType;
    using enum GamePlayValueInstance::ECompareMethod;
    // This fixture opens no map, so there is neither planet nor ship. The count is then 0 rather
    // than missing, and the ship's location differs from any named place.
    EXPECT_TRUE((GamePlayValueInstance{"FarmCount", Equal, {.IntValue = 0}}.IsConditionMet())) << "no planet";
    EXPECT_TRUE((GamePlayValueInstance{
        "SpaceShipLocation", NotEqual, {.ParameterType = Type::String, .StringValue = "A1"}}
                     .IsConditionMet()))
        << "no ship";
    EXPECT_TRUE((GamePlayValueInstance{"PlayerLevel", Equal, {.IntValue = 1}}.IsConditionMet()));
    // An unknown name is not treated as 0, even though 0 is the number asked for: the condition
    // fails and the log names the value.
    EXPECT_FALSE((GamePlayValueInstance{"FarmCont", Equal, {.IntValue = 0}}.IsConditionMet()));
    EXPECT_TRUE(Logged().contains("Could not find gameplay value FarmCont. Please implement!"));
    TakeErrors();
}

}  // namespace

namespace {

// Three tutorials of two steps each, with pages named after their tutorial and step, so the page
// on screen tells exactly where play resumed. Only "C" names a start event.
constexpr const char* RESUMABLE = R"({
  "m_UniqueID": "rules", "m_GamePlayEvents": ["Go"],
  "m_Timeline": [
    { "m_TutorialName": "A", "m_TutorialSteps": [{ "m_TextPages": [{"m_DialogText": "a0"}] },
                                                 { "m_TextPages": [{"m_DialogText": "a1"}] }] },
    { "m_TutorialName": "B", "m_TutorialSteps": [{ "m_TextPages": [{"m_DialogText": "b0"}] },
                                                 { "m_TextPages": [{"m_DialogText": "b1"}] }] },
    { "m_TutorialName": "C", "m_StartConditions": {"TriggerEvent": {"EventName": "Go"}},
      "m_TutorialSteps": [{ "m_TextPages": [{"m_DialogText": "c0"}] },
                          { "m_TextPages": [{"m_DialogText": "c1"}] }] } ] })";

// "Pages" and "Values" both start on "Go", so each needs a "Go" of its own. "Stop" ends "Values"
// and also starts "Both". "Never" is declared but not sent, which keeps the last step of "Values"
// open until "Stop". "Last" has a delay of 0.
constexpr const char* FLOW = R"({
  "m_UniqueID": "flow", "m_GamePlayEvents": ["Go", "Done", "Stop", "Reset", "Never"],
  "m_Timeline": [
    { "m_TutorialName": "Pages", "m_StartConditions": {"TriggerEvent": {"EventName": "Go"}},
      "m_TutorialSteps": [
        { "m_TextPages": [{"m_DialogText": "p1"}, {"m_DialogText": "p2"}],
          "m_FullfillmentCondition": {"TriggerEvent": {"EventName": "Done"}},
          "m_SendTutorialEventOnDialogComplete": [{"EventName": "Read"}],
          "m_SendTutorialEventOnComplete": [{"EventName": "S0"}] },
        { "m_DelayAfterCompletion": 0.5, "m_SendTutorialEventOnComplete": [{"EventName": "S1"}] } ] },
    { "m_TutorialName": "Values", "m_StartConditions": {"TriggerEvent": {"EventName": "Go"}},
      "m_EndConditions": {"TriggerEvent": {"EventName": "Stop"}},
      "m_TutorialSteps": [
        { "m_TextPages": [{"m_DialogText": "v"}], "m_TaskCheckboxText": "Grow", "m_DelayAfterCompletion": 2,
          "m_FullfillmentCondition": {"GamePlayConditions": [
            {"GamePlayValueName": "PlayerLevel", "CompareMethod": "GreaterThan", "CompareValue": {"IntValue": 1}}]},
          "m_SendTutorialEventOnComplete": [{"EventName": "V"}] },
        { "m_TaskCheckboxText": "Tick", "m_DelayAfterCompletion": 2,
          "m_FullfillmentCondition": {"TriggerEvent": {"EventName": "Done"}},
          "m_SendTutorialEventOnComplete": [{"EventName": "T"}] },
        { "m_TaskCheckboxText": "Wait", "m_FullfillmentCondition": {"TriggerEvent": {"EventName": "Never"}},
          "m_SendTutorialEventOnComplete": [{"EventName": "W"}] } ] },
    { "m_TutorialName": "Both", "m_StartConditions": {"TriggerEvent": {"EventName": "Stop"}},
      "m_ResetConditions": {"TriggerEvent": {"EventName": "Reset"}},
      "m_TutorialSteps": [
        { "m_TextPages": [{"m_DialogText": "both"}], "m_FullfillmentCondition": {"TriggerEvent": {"EventName": "Done"}},
          "m_SendTutorialEventOnComplete": [{"EventName": "B"}] } ] },
    { "m_TutorialName": "Last", "m_AutoStartXXSecAfterPrevious": 0,
      "m_TutorialSteps": [{ "m_TextPages": [{"m_DialogText": "last"}] }] } ] })";

class TimelineRules : public TutorialTest {
protected:
    // Unlike TimelineTest, this sends no start event, so a test can change the stored progress or
    // listen before anything plays.
    explicit TimelineRules(const char* collection = FLOW) {
        Log::OnLine.Subscribe(&m_Listener, [this](Log::Level, const QString& line) { m_Log.append(line); });
        Pellarin::TutorialEventsListeners.Subscribe(
            Add<Pellarin>(), [this](const QString& name, const auto&) { m_Sent.append(name); });
        Pellarin::ReplaceTutorialCollection(
            0, std::make_shared<TutorialsCollection>(Authored<TutorialsCollection>(collection)));
        RunFrames(1);
    }

    static bool IsTicked() {
        // The first sprite under the task line is its tick. Asking for the whole hierarchy makes
        // this false as well when the line itself is hidden.
        return Scene::Find("Task Line")->GetComponentInChildren<Sprite>()->Object()->IsActiveInHierarchy();
    }

    QString TakeLog() {
        QCoreApplication::processEvents();
        // Empties the list, so each check sees only what was logged since the one before.
        return std::exchange(m_Log, {}).join('\n');
    }

    QObject m_Listener;
    QStringList m_Log;
    QStringList m_Sent;
};

class ResumedTimeline : public TimelineRules {
protected:
    ResumedTimeline() : TimelineRules(RESUMABLE) {}

    // Prepares the two places where progress is kept, the save and the device's own store, and
    // resumes from them. ResetAll comes first, so that the tutorial left over from the previous
    // case is dropped before the records change. The two lists in the save belong together by
    // position, and the key in the store ends with the id of the collection.
    void Resume(const QString& saved, const QString& kept) {
        Pellarin::ResetAll();
        m_Save->pellarinData->tutSaveID = {"rules"};
        m_Save->pellarinData->tutSaveData = {saved};
        KeyValueStore::SetString("Pellarin_TutorialProgress_rules", kept);
        Pellarin::StartOrResumeTutorials();
        RunFrames(1);
    }
};

TEST_F(ResumedTimeline, StoredProgressResumesItsStepFromItsPagesOrIsSetAside) {
    const auto record = [](int index, bool active, int step) {
        return QString(R"({"m_LastTimelineIndex":%1,"m_TutorialActive":%2,"m_ActiveTutorialStep":%3,)"
                       R"("m_AutoStartNextTutorialInSec":-1})")
            .arg(index)
            .arg(active ? "true" : "false")
            .arg(step);
    };
    // The record in the save and the one on the device, then the page, the step number and the log
    // text that they should lead to.
    struct Case {
        QString saved, kept;
        const char* page;
        int stepNumber;
        const char* logged;
    };
    // The save wins when both records can be read: it names "C" while the device names "B", and
    // "c1" is shown. If the save's record is empty or is not valid JSON, the device's is used
    // instead. Records that parse but point outside the timeline show no page and are mostly
    // reported as damaged; a step past the end completes its tutorial.
    for (const Case& c : {
             Case{record(2, true, 1), record(1, true, 0), "c1", 202, ""},
             Case{"", record(1, true, 1), "b1", 102, ""},
             Case{"", "", "", -100 + 0, ""},
             Case{"{not json", record(1, true, 1), "b1", 102, ""},
             // Past the last lesson, all are done; the damage is reported.
             Case{record(3, true, 1), "", "", 202, "The stored progress of rules is damaged"},
             Case{record(0, true, 5), "", "", 6,
                  "PlayNextStep called, but there are no more steps. Marking tutorial as complete."},
             Case{R"({"m_TutorialActive":true,"m_ActiveTutorialStep":1})", "", "", -100 + 2,
                  "The stored progress of rules is damaged"},
             Case{record(-7, true, -3), "", "", -100 + 0, "The stored progress of rules is damaged"},
         }) {
        Resume(c.saved, c.kept);
        SCOPED_TRACE(c.saved.toStdString() + " / " + c.kept.toStdString());
        EXPECT_EQ(Page(), c.page);
        // The number is 100 * tutorial index + step index + 1, so the second step of the third
        // tutorial gives 2 * 100 + 1 + 1 = 202. Before any tutorial both indexes are -1, which
        // gives -100. An index of 3 is brought back to the last tutorial and also gives 202.
        EXPECT_EQ(Pellarin::GetCurrentStepNumberForAnalytics(), c.stepNumber);
        // Cases with an empty text demand nothing of the log.
        EXPECT_TRUE(TakeLog().contains(c.logged));
        TakeErrors();
        // A frame must pass before the progress is looked for in the save.
        RunFrames(1);
        const QString stored = m_Save->pellarinData->GetTutorialSaveData("rules");
        // The rewritten record says active exactly when a page is showing, so a record that was
        // set aside does not come back at the next start.
        EXPECT_EQ(stored.contains("\"m_TutorialActive\":true"), QString(c.page) != "")
            << stored.toStdString();
    }
}

TEST_F(ResumedTimeline, NothingIsStoredBeforeTheProgressHasBeenRead) {
    Pellarin::ResetAll();
    // Between ResetAll and StartOrResumeTutorials the stored progress has not been read yet.
    // Writing now would replace it with an empty state, so the call must be ignored.
    Pellarin::SaveTutorialDataToDisk("rules", "{}");
    EXPECT_EQ(m_Save->pellarinData->GetTutorialSaveData("rules"), "");
    Pellarin::StartOrResumeTutorials();
    // "Go" is the start event of "C", but "A" comes first in the timeline and has not played, so
    // "C" is not reached.
    Pellarin::SendGamePlayEvent("Go");
    EXPECT_EQ(Page(), "") << "a tutorial whose start names no event plays only when forced or timed";
}

TEST_F(TimelineRules, AStepWaitsForItsPagesItsEventOrItsValuesAndCompletesAfterItsDelay) {
    Pellarin::SendGamePlayEvent("Go");
    EXPECT_EQ(Page(), "p1");
    // Sent while the first of two pages is open, the event is remembered but does not cut the
    // pages short.
    Pellarin::SendGamePlayEvent("Done");
    TurnPage();
    EXPECT_EQ(Page(), "p2");
    TurnPage();
    EXPECT_EQ(Page(), "");
    // "Read" belongs to the dialog and "S0" to the step, and they must be sent in that order.
    EXPECT_EQ(m_Sent, (QStringList{"Read", "S0"})) << "finished as its last page closed";
    // 0.4 seconds is short of the delay of 0.5, and the 0.2 that follow take it past.
    RunSeconds(0.4F);
    EXPECT_EQ(m_Sent.size(), 2) << "an empty step waits out its delay";
    RunSeconds(0.2F);
    EXPECT_EQ(m_Sent.last(), "S1");

    // Values are polled from the moment the last page is shown; the page then closes.
    Pellarin::SendGamePlayEvent("Go");
    EXPECT_EQ(Page(), "v");
    // The condition is met while "v" is still open. The page closes by itself, and the task "Grow"
    // never shows because it is already fulfilled.
    m_Save->playerData->m_XP = 100;
    RunFrames(2);
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(TaskLine(), "");
    // Just over the step's delay of 2 seconds, after which the next step sets its own task.
    RunSeconds(2.1F);
    EXPECT_EQ(m_Sent.last(), "V");
    EXPECT_EQ(TaskLine(), "Tick");

    // A task is ticked at once, and the next step waits for the delay.
    Pellarin::SendGamePlayEvent("Done");
    RunFrames(1);
    EXPECT_TRUE(IsTicked());
    // Together with the frame above this is still under the delay of 2 seconds, so the tick shows
    // but "T" has not been sent.
    RunSeconds(1.9F);
    EXPECT_NE(m_Sent.last(), "T");
    RunSeconds(0.2F);
    EXPECT_EQ(m_Sent.last(), "T");
    // The ticked line needs its time to leave before "Wait" can take its place.
    RunSeconds(2.1F);
    EXPECT_EQ(TaskLine(), "Wait");

    // One event ends the running tutorial, with its completion events, and starts the next.
    m_Sent.clear();
    Pellarin::SendGamePlayEvent("Stop");
    // No frame has run since "Stop": ending "Values" and starting "Both" happen within the one
    // call. The list was cleared, so "W" is proved to be sent once.
    EXPECT_EQ(m_Sent, QStringList{"W"});
    EXPECT_EQ(Page(), "both");

    // A reset sends nothing and waits for the start again; a finished tutorial is not forced again.
    Pellarin::SendGamePlayEvent("Reset");
    // "Both" lacks m_RestartOnReset, so its page goes away and it waits for another "Stop", unlike
    // "First" in the other timeline.
    EXPECT_EQ(Page(), "");
    EXPECT_EQ(m_Sent, QStringList{"W"});
    Pellarin::SendGamePlayEvent("Stop");
    EXPECT_EQ(Page(), "both");
    // "Pages" is already finished, so the request is refused and the page of "Both" stays. Further
    // down the same tutorial is accepted with the third argument false.
    EXPECT_FALSE(Pellarin::ForceSetTutorial("Pages", true, true, false));
    EXPECT_EQ(Page(), "both");
    Pellarin::SendGamePlayEvent("Done");
    TurnPage();
    EXPECT_EQ(m_Sent.last(), "B");
    // "Last" has a delay of 0, and five seconds show that it is not taken as "at once".
    RunSeconds(5);
    EXPECT_EQ(Page(), "") << "a delay of 0 starts nothing by itself";

    // All pages at once: the dialog's events come when that one window closes.
    Pellarin::SetDialogDisplayAllPages(true);
    EXPECT_TRUE(Pellarin::ForceSetTutorial("Pages", true, false, false));
    EXPECT_EQ(Page(), "p1");
    // In this mode the window receives both pages together and counts them, instead of being
    // opened for one after the other.
    EXPECT_EQ(ShownText("Tutorial Page Counter"), "1 / 2");
    TurnPage();
    EXPECT_NE(m_Sent.last(), "Read");
    TurnPage();
    EXPECT_EQ(m_Sent.last(), "Read");
    TakeErrors();
}

}  // namespace

namespace {

// The first target has no name and must be skipped. The step has neither page nor condition, so it
// is over when the chain's remaining target has been selected.
constexpr const char* GUIDE = R"({
  "m_UniqueID": "guide", "m_GamePlayEvents": ["Go"],
  "m_Timeline": [
    { "m_TutorialName": "Point", "m_StartConditions": {"TriggerEvent": {"EventName": "Go"}},
      "m_TutorialSteps": [
        { "m_TaskCheckboxText": "Find ore", "m_HighlightChain": [{"m_ObjectName": ""},
                                                                   {"m_ObjectName": "Ore Region", "m_BlockUI": false}],
          "m_SendTutorialEventOnComplete": [{"EventName": "P"}] } ] } ] })";

class GuideTimeline : public TimelineRules {
protected:
    GuideTimeline() : TimelineRules(GUIDE) {
        // The highlighting objects are not part of the base fixture, so they are added here and
        // given a frame to start before "Go" is sent.
        Scene::Instantiate("Tutorials/TutorialHighlighting");
        RunFrames(1);
    }

    static TutorialHighlightObject3D* AddTarget(const QString& name) {
        // The scene object's own name is the name under which the target is looked up.
        auto* target = Scene::Create(name, Scene::Root())->AddComponent<TutorialHighlightObject3D>();
        return target;
    }
};

TEST_F(GuideTimeline, TheTargetIsAwaitedByItsOneNameAndMayBeSelectedWhileTheGuideIsPaused) {
    Pellarin::SendGamePlayEvent("Go");
    // No object called "Ore Region" exists yet. The task shows all the same, and the guide waits
    // for its target to appear.
    RunFrames(1);
    EXPECT_EQ(TaskLine(), "Find ore");
    EXPECT_TRUE(TakeLog().contains("Next highlight object has no name. Entry invalid, skipping."));

    TutorialHighlightObject3D* first = AddTarget("Ore Region");
    TutorialHighlightObject3D* second = AddTarget("Ore Region");
    // The targets register while frames run. The first keeps the name, and the second is refused
    // with an error, which the test then takes.
    RunFrames(2);
    EXPECT_TRUE(TakeLog().contains("Duplicate name on highlight object. Target 'Ore Region'"));
    TakeErrors();
    EXPECT_EQ(TutorialHighlightingManager::GetHighlightTarget("Ore Region"), first);

    int selections = 0;
    first->OnObjectSelected.Subscribe(&m_Listener, [&](auto*) { ++selections; });
    // Pausing hides the guidance but must not stop a selection from completing the step.
    Pellarin::PauseUIBlockAndHighlight(true);
    second->ObjectSelected(true);
    EXPECT_TRUE(m_Sent.isEmpty()) << "not the target";
    first->ObjectSelected(true);
    // A second selection in the same frame is ignored, so neither the callback nor "P" comes
    // twice.
    first->ObjectSelected(true);
    EXPECT_EQ(selections, 1) << "once a frame";
    EXPECT_EQ(m_Sent, QStringList{"P"});
    Pellarin::PauseUIBlockAndHighlight(false);

    first->Object()->DestroyNow();
    // The refused target is not kept in reserve: with the first one gone, the name leads to
    // nothing, although the second still exists.
    EXPECT_EQ(TutorialHighlightingManager::GetHighlightTarget("Ore Region"), nullptr)
        << "the second was refused";
}

}  // namespace

namespace {

TEST_F(TimelineTest, ThePageWindowCountsItsPagesAndClosesOnce) {
    TurnPage();  // The fixture's first lesson is put aside.
    TurnPage();
    const QString next = Localization::Get("@T_Button_Next");
    const QString close = Localization::Get("@T_Button_Close");
    // The pages given to the window, the counter and button label expected on each of them, and
    // the first text as displayed.
    struct Case {
        QStringList pages;
        QStringList counters, buttons;
        QString firstText;
    };
    // A single page shows no counter, and the last page always offers to close instead of going
    // on. Three or more line breaks in a row shrink to two, so at most one blank line separates
    // paragraphs.
    for (const Case& c : {
             Case{{"one"}, {""}, {close}, "one"},
             Case{{"a", "b", "c"}, {"1 / 3", "2 / 3", "3 / 3"}, {next, next, close}, "a"},
             Case{{"x\n\n\n\ny"}, {""}, {close}, "x\n\ny"},
             Case{{"x\n\n\ny\n\n\n\n\nz"}, {""}, {close}, "x\n\ny\n\nz"},
         }) {
        int closings = 0;
        TutorialWindow::Instance->Init(c.pages, [&] { ++closings; });
        EXPECT_EQ(Page(), c.firstText);
        for (qsizetype page = 0; page < c.pages.size(); ++page) {
            EXPECT_EQ(ShownText("Tutorial Page Counter"), c.counters[page]);
            EXPECT_EQ(TutorialWindow::Instance->m_ButtonLabel->Text(), c.buttons[page]);
            // The last page is not turned, so that it is Close below that ends the window.
            if (page + 1 < c.pages.size()) {
                TurnPage();
            }
        }
        TutorialWindow::Instance->Close();
        // The window is already closed, so this second call must not run the callback again.
        TutorialWindow::Instance->Close();
        EXPECT_EQ(closings, 1);
        EXPECT_EQ(Page(), "");
    }
    int closings = 0;
    // With no page to show, the callback runs inside Init itself. A caller must therefore be ready
    // to be called back before Init returns.
    TutorialWindow::Instance->Init(TutorialData{}, [&] { ++closings; });
    EXPECT_EQ(closings, 1) << "a dialog tutorial without pages closes at once";
    EXPECT_EQ(Page(), "");
}

TEST_F(TimelineTest, ATickedTaskIsNotShownAgainWhenTheLineComesBack) {
    TutorialTicker::SetTask("done");
    TutorialTicker::CompleteTask();
    RunSeconds(0.5F);
    TutorialTicker::SetTask("next");
    // 1.9 seconds after the tick "done" is still shown, and at 2.1 "next" appears. The time runs
    // from the tick and is not started afresh by the new task.
    RunSeconds(1.4F);
    EXPECT_EQ(TaskLine(), "done");
    RunSeconds(0.2F);
    EXPECT_EQ(TaskLine(), "next");

    TutorialTicker::CompleteTask();
    // Hiding and showing the line during the tick must not bring the completed task back as an
    // open one.
    TutorialTicker::HideTask(true);
    TutorialTicker::HideTask(false);
    RunSeconds(2.5F);
    EXPECT_EQ(TaskLine(), "");
    TutorialTicker::HideTask(true);
    TutorialTicker::HideTask(false);
    // The same must hold once the tick is over, when there is no task left to show.
    EXPECT_EQ(TaskLine(), "");
}

}  // namespace
