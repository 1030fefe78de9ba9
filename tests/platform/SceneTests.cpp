/*
 * Checks the scene layer by what its components write down. Probes log their lifecycle hooks,
 * messages and task steps in one static diary, steppers log their frame steps in another, and the
 * tests advance frames or seconds and compare the joined text, which fixes the order as well as
 * the content. Further tests cover events, reparenting, missing templates and seeded random draws.
 * The last one sends mouse events to an on-demand window and counts the frames that they bring.
 */
#include <QMouseEvent>
#include <QQmlComponent>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Random.h"
#include "platform/scene/RealTimeLoop.h"
#include "platform/scene/SceneWindow.h"
#include "tests/support/SceneTest.h"

/// Writes every hook that it hears into a shared diary.
class Probe : public Component {
    Q_OBJECT

public:
    // Static, so entries outlive the probes that wrote them and destruction can still be read
    // afterwards. It is shared by all tests, which is why leftovers are thrown away before a
    // sequence is compared.
    static inline QStringList Diary;

    SCENE_OPTIONAL_REF(SceneObject, m_Target)
    SCENE_LIST(Probe, m_Others)
    SCENE_FIELD(int, m_Number, 3)
    NOTIFYING_FIELD(QString, word, Word, "none")

    Q_INVOKABLE void OnPing(int value) { Note(QString("ping%1").arg(value)); }

    // Writes a number per second, and "left" whenever the locals are released, whether the loop
    // ran out or the task was stopped in the middle. Count(1) writes "0" at once and "left" a
    // second later.
    Task Count(int steps) {
        const auto noteEnd = qScopeGuard([] { Diary.append("left"); });
        for (int step = 0; step < steps; ++step) {
            Diary.append(QString::number(step));
            co_await Seconds(1);
        }
    }

    Task WaitFor(TaskHandle other) {
        co_await other;
        co_await Count(1);
    }

    // Destroys the owner from inside the running task; the final entry must never appear, since
    // the task may not resume after that.
    Task DestroyOwner() {
        co_await NextFrame();
        Object()->DestroyNow();
        co_await NextFrame();
        Diary.append("outlived its owner");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Asks the owner for its name even during OnDestroy, so the object must still be reachable
    // from its component at that point.
    void Note(const QString& what) const { Diary.append(Object()->Name() + ':' + what); }
};

/// Writes its name into a shared diary at each frame step, and may show another object as it does.
class Stepper : public Component {
    Q_OBJECT

public:
    static inline QStringList Diary;
    QPointer<SceneObject> m_Shows;

protected:
    void OnFrame() override {
        Diary.append(Object()->Name());
        if (m_Shows) {
            m_Shows->SetActive(true);
        }
    }
};

class SceneSemantics : public SceneTest {
protected:
    static Probe* AddProbe(const QString& name, SceneObject* parent = nullptr) {
        return Scene::Create(name, parent)->AddComponent<Probe>();
    }

    // Hands over the diary and empties it, so each call covers only what happened since the one
    // before.
    static QString Heard() { return std::exchange(Probe::Diary, {}).join(' '); }

    /// A started probe, with the diary emptied.
    Probe* QuietProbe() {
        Probe* probe = AddProbe("a");
        RunFrames(1);
        Heard();
        return probe;
    }
};

TEST_F(SceneSemantics, ActivityIsInheritedAndStartComesOnceBeforeTheFirstActiveFrame) {
    Heard();
    SceneObject* parent = AddProbe("a")->Object();
    SceneObject* child = AddProbe("b", parent)->Object();
    parent->SetActive(false);
    RunFrames(1);
    // There is no start entry yet: both objects were hidden before the first frame, and start
    // waits for a frame in which they are active.
    EXPECT_EQ(Heard(), "a:create a:enable b:create b:enable a:disable b:disable");
    EXPECT_TRUE(child->IsActiveSelf() && !child->IsActiveInHierarchy());

    parent->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Heard(), "a:enable b:enable a:start b:start");
}

TEST_F(SceneSemantics, FrameStepsKeepTheOrderOfCreationWhileObjectsAreHiddenAndShown) {
    std::map<QString, Stepper*> steppers;
    for (const QString name : {"a", "b", "c"}) {
        steppers[name] = Scene::Create(name)->AddComponent<Stepper>();
    }
    const auto frame = [this] {
        Stepper::Diary.clear();
        RunFrames(1);
        return Stepper::Diary.join(' ');
    };
    const auto object = [&](const QString& name) { return steppers[name]->Object(); };
    EXPECT_EQ(frame(), "a b c");
    object("b")->SetActive(false);
    EXPECT_EQ(frame(), "a c");
    object("b")->SetActive(true);
    EXPECT_EQ(frame(), "a b c") << "shown again, in its place";
    object("c")->SetActive(false);
    // "a" steps before "c", so "c" is shown while its turn is still ahead and steps in this very
    // frame.
    steppers["a"]->m_Shows = object("c");
    EXPECT_EQ(frame(), "a b c") << "shown by an earlier step, in the same frame";
    steppers["a"]->m_Shows.clear();
    object("a")->SetActive(false);
    // Now the one that shows comes last: the turn of "a" has passed, so it first steps in the
    // following frame.
    steppers["c"]->m_Shows = object("a");
    EXPECT_EQ(frame(), "b c") << "shown by a later step";
    EXPECT_EQ(frame(), "a b c");
    steppers["c"]->m_Shows.clear();
    object("b")->Destroy();
    EXPECT_EQ(frame(), "a b c") << "destroyed at the end of the frame";
    EXPECT_EQ(frame(), "a c");
}

TEST_F(SceneSemantics, AnItemHiddenByQmlDisablesItsComponentsInTheNextFrame) {
    SceneObject* item = Scene::Create("item", Scene::Root());
    AddProbe("a", item);
    RunFrames(1);
    Heard();
    // This goes past SetActive and changes the item directly, so the component hears of it only
    // once a frame runs.
    item->Item()->setVisible(false);
    RunFrames(1);
    EXPECT_EQ(Heard(), "a:disable");
}

TEST_F(SceneSemantics, DestructionWaitsForTheEndOfTheFrameAndClearsReferences) {
    const QPointer<Probe> parent = QuietProbe();
    const SceneRef<Probe> child = AddProbe("b", parent->Object());
    parent->Object()->Destroy(1);
    RunSeconds(0.9f);
    Heard();
    EXPECT_TRUE(parent && child);
    RunSeconds(0.1f);
    // The whole subtree is disabled before any of it is destroyed, parent first in both rounds.
    EXPECT_EQ(Heard(), "a:disable b:disable a:destroy b:destroy");
    EXPECT_FALSE(parent || child);
}

TEST_F(SceneSemantics, DelayedCallsFireOnInactiveObjectsButNotOnceCancelledOrOrphaned) {
    Probe* probe = QuietProbe();
    QStringList fired;
    probe->CallAfter(2, [&] { fired.append("orphaned"); });
    probe->CallAfter("second", 0.5f, [&] { fired.append("cancelled"); });
    probe->CallAfter(1, [&] { fired.append("kept"); });
    probe->CancelCall("second");
    probe->Object()->SetActive(false);
    // The owner goes at 1.5 seconds, between the call due at 1, which still fires though the
    // object is inactive, and the one due at 2, which is lost with it.
    probe->Object()->Destroy(1.5f);
    RunSeconds(3);
    EXPECT_EQ(fired.join(' '), "kept");
}

TEST_F(SceneSemantics, MessagesReachTheObjectItsActiveSubtreeOrItsAncestors) {
    SceneObject* top = AddProbe("a")->Object();
    SceneObject* middle = AddProbe("b", top)->Object();
    AddProbe("c", middle)->Object()->SetActive(false);
    Heard();
    middle->Send("OnPing", 1);
    top->Broadcast("OnPing", 2);
    middle->SendUpwards("OnPing", 3);
    // The inactive "c" hears nothing. Sending reaches "b" alone, broadcasting goes down from "a",
    // and sending upwards starts at "b" itself before its parent.
    EXPECT_EQ(Heard(), "b:ping1 a:ping2 b:ping2 b:ping3 a:ping3");
}

TEST_F(SceneSemantics, ATaskStartsInsideTheCallAndStoppingItReleasesItsLocalsAndItsWaiter) {
    Probe* probe = QuietProbe();
    const TaskHandle counter = probe->StartTask(probe->Count(9));
    const TaskHandle waiter = probe->StartTask(probe->WaitFor(counter));
    // Only the counter has written: it ran up to its first wait inside StartTask, while the waiter
    // is held until the counter ends.
    EXPECT_EQ(Heard(), "0");
    // Disabling the component does not pause its tasks, so 1 and 2 still follow.
    probe->SetEnabled(false);
    RunSeconds(2);
    counter.Stop();
    EXPECT_EQ(Heard(), "a:disable 1 2 left");
    RunSeconds(2);
    // Stopping the counter counts as its end for the waiter, which goes on in a later frame with
    // its own Count(1), not inside Stop.
    EXPECT_EQ(Heard(), "0 left");
    EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(SceneSemantics, ATaskMayDestroyItsOwnOwner) {
    Probe* probe = QuietProbe();
    const TaskHandle task = probe->StartTask(probe->DestroyOwner());
    RunFrames(3);
    EXPECT_EQ(Heard(), "a:disable a:destroy");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(SceneSemantics, ListenersMayLeaveJoinAndDieWhileAnEventIsRaised) {
    Event<int> event;
    QObject first;
    QObject leaving;
    auto dying = std::make_unique<QObject>();
    QStringList heard;
    // The first listener removes the other two and replaces itself while the event is being
    // raised. It goes on using its captures after its own removal, so the event has to keep a
    // running handler alive. The replacement must not hear the raise that added it, hence only
    // "2".
    event.Subscribe(&first, [&](int) {
        event.Unsubscribe(&leaving);
        dying.reset();
        event.Unsubscribe(&first);
        event.Subscribe(&first, [&](int value) { heard.append(QString::number(value)); });
    });
    event.Subscribe(&leaving, [&](int) { heard.append("left"); });
    event.Subscribe(dying.get(), [&](int) { heard.append("dead"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard.join(' '), "2");
}

TEST_F(SceneSemantics, ReparentingKeepsTheWorldPosition) {
    SceneObject* pivot = Scene::Create("pivot");
    SceneObject* ship = Scene::Create("ship");
    pivot->GetHost()->setProperty("position", QVector3D(10, 0, 0));
    pivot->GetHost()->setProperty("eulerRotation", QVector3D(0, 90, 0));
    ship->GetHost()->setProperty("position", QVector3D(1, 2, 3));
    ship->SetParent(pivot);
    // The pivot is moved and turned, so the ship's local position has to change for its scene
    // position to stay at 1, 2, 3.
    EXPECT_LT(ship->GetHost()->property("scenePosition").value<QVector3D>().distanceToPoint({1, 2, 3}),
              1e-4f);
    EXPECT_EQ(Scene::Find("ship")->Path(), "pivot/ship");
}

TEST_F(SceneSemantics, AnUnknownTemplateIsAnErrorAndGivesNone) {
    EXPECT_EQ(Scene::Instantiate("No/Such Thing"), nullptr);
    EXPECT_TRUE(TakeErrors().join(' ').contains("No/Such Thing"));
}

TEST(RandomSource, ASeedGivesTheSameDrawsOnEveryMachine) {
    Random::Seed(0);
    const Random::State start = Random::GetState();
    // Fixed draws: a change to the generator or to how a range is mapped shows here, even if it
    // still repeats itself.
    EXPECT_EQ(Random::Range(0, 1000), 883);
    EXPECT_EQ(Random::Range(0, 1000), 431);
    Random::SetState(start);
    EXPECT_EQ(Random::Range(0, 1000), 883);
}

#include "SceneTests.moc"

/// What a finger does is read once a frame: a finger that touches the window or leaves it brings the next
/// frame at once, so that a tap is answered, and its cue heard, as it comes rather than at the next tick. A
/// finger that only moves waits for the tick.
TEST(RealTime, AFingerThatTouchesOrLeavesTheWindowIsAnsweredByAFrameAtOnce) {
    SceneWindow window(QSize(200, 300), SceneWindow::Drawing::OnDemand);
    const RealTimeLoop loop(window);
    const auto mouse = [&window](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(50, 60), QPointF(50, 60), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
        // Lets whatever frame the event asked for run before the count is read.
        QCoreApplication::processEvents();
    };
    struct Step {
        QEvent::Type m_Type;
        Qt::MouseButtons m_Held;
        int m_Frames;
        bool (*m_Seen)();
    };
    // The release after the move expects two frames, as the move had not had one yet; the release
    // straight after a press expects one. The move brings none, and the pointer still reads as
    // held from the press before it.
    for (const Step& step : {Step{QEvent::MouseButtonPress, Qt::LeftButton, 1, &Input::WasPointerPressed},
                             Step{QEvent::MouseMove, Qt::LeftButton, 0, &Input::IsPointerHeld},
                             Step{QEvent::MouseButtonRelease, Qt::NoButton, 2, &Input::WasPointerReleased},
                             Step{QEvent::MouseButtonPress, Qt::LeftButton, 1, &Input::WasPointerPressed},
                             Step{QEvent::MouseButtonRelease, Qt::NoButton, 1, &Input::WasPointerReleased}}) {
        const qint64 before = FrameClock::FrameCount();
        mouse(step.m_Type, step.m_Held);
        EXPECT_EQ(FrameClock::FrameCount() - before, step.m_Frames) << step.m_Type;
        EXPECT_TRUE(step.m_Seen()) << step.m_Type;
    }
}
