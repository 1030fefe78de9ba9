/*
 * Checks the screen reader from input to speech in a small scene, and its text, sound and gesture
 * helpers by themselves. Most tests start the reader, build containers of named elements, act by
 * key, by call or by closing something, then compare the name of the focused object and the words
 * that a simulated voice has recorded. Reading that record also empties it, so many calls to Heard
 * are there only to clear what came before the step under test. Time passes only when a test runs
 * frames or seconds, and the number of seconds decides whether a delayed hint falls inside the
 * record.
 */
#include <QHttpServer>
#include <QScopeGuard>
#include <QtEndian>

#include "accessibility/AccessibleButton.h"
#include "accessibility/AccessibleButton_3D.h"
#include "accessibility/AccessibleLabel.h"
#include "accessibility/AccessiblePluginToggle.h"
#include "accessibility/AccessibleTextEdit.h"
#include "accessibility/AccessibleToggle.h"
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_GameObjectEnabler.h"
#include "accessibility/keyboard/Ormlyn_VirtualKeyboard.h"
#include "accessibility/reader/ElementReader.h"
#include "accessibility/reader/GestureDetectors.h"
#include "accessibility/reader/ReaderCues.h"
#include "accessibility/reader/ReaderFocus.h"
#include "accessibility/reader/ReaderTexts.h"
#include "accessibility/speech/WAV.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Voice.h"
#include "platform/device/Device.h"
#include "platform/device/Display.h"
#include "platform/device/KeyValueStore.h"
#include "platform/input/Input.h"
#include "platform/scene/PendingWork.h"
#include "platform/services/SimulatedSpeech.h"
#include "platform/text/Config.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextField.h"
#include "platform/widgets/Toggle.h"
#include "tests/support/SceneTest.h"

namespace {

using Manager = Ormlyn_AccessibilityManager;
using EInterrupt = Ormlyn_AudioQueue::EInterrupt;

// Builds a silent 16-bit mono file: a 44-byte header, then two zero bytes for each sample. Only
// the channel count, the rate of 24000, the length of the format chunk and the name of the data
// chunk are filled in. The length of the data stays zero, so a decoder that finds the right number
// of samples has to work from the real size of the array.
QByteArray MonoWav(int samples) {
    QByteArray bytes(44 + 2 * samples, '\0');
    bytes[22] = 1;
    qToLittleEndian<qint32>(24000, bytes.data() + 24);
    qToLittleEndian<qint32>(16, bytes.data() + 16);
    return bytes.replace(36, 4, "data");
}

class ScreenReader : public SceneTest {
protected:
    ScreenReader() {
        auto voice = std::make_unique<SimulatedSpeech>();
        // Ownership moves to Speech in the next step; this plain pointer is kept so that tests can
        // read the record and change the voice.
        m_Voice = voice.get();
        Speech::Install(std::move(voice));
        // Set to 0 so that the first-time instructions do not mix with the words a test expects;
        // the test about those instructions sets it to 1.
        KeyValueStore::SetInt("Accessibility_FirstTimeStartup", 0);
    }

    // Kept out of the constructor because some tests must change the scene, the settings or the
    // platform before the reader is switched on.
    static void Start() {
        Scene::Instantiate("Accessibility Manager", Scene::Root());
        Manager::EnableAccessibility(true);
    }

    /// A container with one label for each word, from top to bottom.
    SceneObject* AddPage(const QString& words, bool isPopUp = false) {
        // The whole text names the container and each word names its label, so tests can find both
        // by name. "b1 b2" gives the container "b1 b2" with b1 at height 20 and b2 at 40.
        SceneObject* page = Scene::Create(words, Scene::Root());
        page->AddComponent<AccessibleUIGroupRoot>()->m_PopUp = isPopUp;
        for (int row = 0; const QString& word : words.split(' ')) {
            SceneObject* label = Scene::Create(word, page);
            label->Item()->setY(20 * ++row);
            label->AddComponent<AccessibleLabel>()->SetCustomText(word);
        }
        // Gives the reader a few frames to notice the new container and settle its focus before
        // the test goes on.
        RunFrames(4);
        return page;
    }

    // Runs a frame first so that a waiting change of focus takes effect. A test that needs the
    // state between two frames has to ask the manager itself. With no focus it gives a word
    // instead of reading through a null pointer, so a failure stays readable.
    QString Focused() {
        RunFrames(1);
        return Manager::GetCurrentFocusObject() ? Manager::GetCurrentFocusObject()->Name() : "nothing";
    }

    // Lets the voice speak for the given time, then returns the utterances joined by bars and
    // empties the record. "a|button" therefore means two utterances, and a second call returns
    // only what was said since the first.
    QString Heard(float seconds = 5) {
        RunSeconds(seconds);
        return std::exchange(m_Voice->m_Spoken, {}).join('|');
    }

    SimulatedSpeech* m_Voice;
};

// Two pop-ups lie over the page that had the focus, and an ordinary container arrives between
// them. The way back to b2 must survive the closing of a page and of the lower pop-up while the
// upper one is still open.
TEST_F(ScreenReader, APopUpHoldsTheFocusAndReturnsItHoweverContainersClose) {
    Start();
    SceneObject* first = AddPage("a1");
    AddPage("b1 b2");
    Manager::SelectElement(Scene::Find("b2"));
    SceneObject* window = AddPage("window", true);
    AddPage("late");
    SceneObject* dialog = AddPage("dialog", true);
    // The dialog has one element, so a step forward has nowhere to go; it must not slip into the
    // pages behind.
    Manager::instance->Focus().MoveByElement(1);
    EXPECT_EQ(Focused(), "dialog");

    // Neither of these holds the focus, so closing them must not move it.
    first->SetActive(false);
    window->SetActive(false);
    EXPECT_EQ(Focused(), "dialog");
    dialog->Destroy();
    RunFrames(1);
    EXPECT_EQ(Focused(), "b2");
    // The container that came while the window was open has taken its place after b2.
    Manager::instance->Focus().MoveByElement(1);
    EXPECT_EQ(Focused(), "late");
}

// Reading order must come from position and not from the order of creation, so both containers are
// filled out of order.
TEST_F(ScreenReader, ElementsAreReadByRowsFromTheTopAnd3DOnesByTheirPlaces) {
    Start();
    const auto inOrder = [](SceneObject* page) {
        QStringList names;
        for (const auto& entry : page->GetComponent<AccessibleUIGroupRoot>()->GetElements()) {
            names.append(entry.m_Object->Object()->Name());
        }
        return names.join(' ');
    };
    SceneObject* page = Scene::Create("page", Scene::Root());
    page->AddComponent<AccessibleUIGroupRoot>();
    // Two hundredths of the display's height is enough for a new row, while the 3 units between
    // "right" at 100 and "left" at 103 are not. These two share a row and are read from left to
    // right, although "left" lies slightly lower.
    const float nextRow = 0.02f * Display::HeightInUnits();
    for (const auto& [name, x, y] : {std::tuple{"right", 300.0f, 100.0f},
                                     {"lower", 0.0f, 100 + nextRow},
                                     {"left", 10.0f, 103.0f},
                                     {"top", 300.0f, 100 - nextRow}}) {
        SceneObject* label = Scene::Create(name, page);
        label->Item()->setPosition({x, y});
        label->AddComponent<AccessibleLabel>()->SetCustomText(name);
    }
    SceneObject* map = Scene::Create("map", Scene::Root());
    map->AddComponent<AccessibleUIGroupRoot>();
    // Map elements are sorted by the number they carry; their places in the scene are all the same
    // here.
    for (const int place : {40, 20, 30}) {
        auto* region = Scene::Create(QString::number(place), map)->AddComponent<AccessibleButton_3D>();
        region->m_ManualPositionOrder = place;
    }
    RunFrames(4);
    EXPECT_EQ(inOrder(page), "top left right lower");
    EXPECT_EQ(inOrder(map), "20 30 40");
}

// The new label has no height set, so it lies at 0, above the others, and comes before the focused
// one in reading order. The focus has to follow the element and not its index.
TEST_F(ScreenReader, TheFocusStaysOnItsElementWhenOthersComeAndMovesOnWhenItGoes) {
    Start();
    SceneObject* page = AddPage("one two three");
    Manager::SelectElement(Scene::Find("two"));
    Scene::Create("new", page)->AddComponent<AccessibleLabel>()->SetCustomText("new");
    EXPECT_EQ(Focused(), "two");
    // Empties the record, so that the next check hears only what the loss of "two" causes.
    Heard();
    Scene::Find("two")->Destroy();
    EXPECT_EQ(Heard(), "three");
}

// Both inner pages belong to one container, as when a tab row gives way to a detail view. The
// reader has to remember which control was used, since "first" would be the plain choice when the
// tabs return.
TEST_F(ScreenReader, WhenWhatAControlOpenedGoesTheFocusReturnsToThatControl) {
    Start();
    SceneObject* window = Scene::Create("window", Scene::Root());
    window->AddComponent<AccessibleUIGroupRoot>();
    const auto addPage = [window](const QStringList& names) {
        SceneObject* page = Scene::Create(names.join(' '), window);
        for (int row = 0; const QString& name : names) {
            SceneObject* control = Scene::Create(name, page);
            control->Item()->setY(20 * ++row);
            control->AddComponent<AccessibleButton>()->SetCustomText(name);
        }
        return page;
    };
    SceneObject* tabs = addPage({"first", "second", "third"});
    SceneObject* details = addPage({"detail"});
    details->SetActive(false);
    RunFrames(4);
    Manager::SelectElement(Scene::Find("second"));
    // Called for the frame it runs, so that the focus has settled before the control is used.
    Focused();
    Scene::Find("second")->GetComponent<AccessibleButton>()->Interact();
    // The two switches happen without a frame between them, so the reader meets the container with
    // the new page already in it.
    tabs->SetActive(false);
    details->SetActive(true);
    EXPECT_EQ(Focused(), "detail");
    details->SetActive(false);
    tabs->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Focused(), "second");
}

// Continuous reading meets two containers with nothing to say: one whose label has an empty text,
// and one whose only label is switched off. It must go on over both and not stop at the first gap.
TEST_F(ScreenReader, ReadingOnPassesOverSilentAndEmptiedContainersAndStopsAtTheEnd) {
    Start();
    AddPage("a1 a2");
    AddPage("silent")->GetComponentInChildren<AccessibleLabel>()->SetCustomText("");
    AddPage("b1");
    AddPage("c1");
    Scene::Find("b1")->SetActive(false);
    Heard();
    Manager::ReadFromTop();
    EXPECT_EQ(Heard(), "a1|a2|c1");
    // At the last element the reading ends by itself and leaves the focus there.
    EXPECT_FALSE(Manager::instance->Focus().IsReadingContinuously());
    EXPECT_EQ(Focused(), "c1");
}

// The steps form one walk, each starting where the last one ended. Tab, Backtab, Left and Right go
// by group and land on its first element; Down, Up, Page Down and Page Up go by item and cross
// from one group into the next.
TEST_F(ScreenReader, KeysMoveByItemAndByGroup) {
    Start();
    AddPage("a1 a2");
    AddPage("b1 b2");
    AddPage("c1");
    ASSERT_EQ(Focused(), "a1");
    struct Step {
        Qt::Key m_Key;
        const char* m_Focused;
    };
    // The second Right at c1 checks the last group, where the focus stays. Left from there gives
    // b1, the start of the group, while Up from b1 gives a2, the item just before it.
    for (const Step& step : {Step{Qt::Key_Tab, "b1"},
                             {Qt::Key_Backtab, "a1"},
                             {Qt::Key_Down, "a2"},
                             {Qt::Key_Down, "b1"},
                             {Qt::Key_PageUp, "a2"},
                             {Qt::Key_PageDown, "b1"},
                             {Qt::Key_Right, "c1"},
                             {Qt::Key_Right, "c1"},
                             {Qt::Key_Left, "b1"},
                             {Qt::Key_Up, "a2"},
                             {Qt::Key_Home, "a1"}}) {
        Input::Observe(QKeyEvent(QEvent::KeyPress, step.m_Key, Qt::NoModifier));
        Input::Observe(QKeyEvent(QEvent::KeyRelease, step.m_Key, Qt::NoModifier));
        Input::BeginFrame();
        EXPECT_EQ(Focused(), step.m_Focused) << QKeySequence(step.m_Key).toString().toStdString();
    }
}

/// A frame takes long on a busy machine: a key's cue sounds the moment the key comes, each key its own, and
/// what an activated control does waits for the frame, as the game's work does, without its cue again.
TEST_F(ScreenReader, AKeysCueSoundsAsTheKeyComesAndWhatItDoesWaitsForTheFrame) {
    Start();
    SceneObject* page = AddPage("a1 a2");
    auto* go = Scene::Instantiate<Button>("kit/Button", page);
    go->Object()->SetName("go");
    // The labels lie at 20 and 40, so the button becomes the third element, two steps down from
    // a1.
    go->Object()->Item()->setY(60);
    go->Object()->GetComponentInChildren<AccessibleButton>()->SetCustomText("go");
    int pressed = 0;
    QObject::connect(go, &Button::clicked, [&pressed] { ++pressed; });
    RunFrames(4);
    Heard();
    // The cues are counted among the voices that exist, so sounds from the set-up must go first.
    Audio::StopEverything();
    const auto press = [](Qt::Key key) {
        Input::Observe(QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        Input::Observe(QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
    };
    // Asks the manager directly, because Focused would run a frame and hide whether the key had
    // acted before it.
    const auto focused = [] { return Manager::GetCurrentFocusObject()->Name(); };
    const auto cues = [](const char* name) {
        return std::ranges::count(Audio::Voices(), QString(name), &Voice::m_Name);
    };

    // No frame runs between the two presses, so moving and sounding have to happen as each key is
    // observed.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "go") << "both keys moved the focus before any frame";
    EXPECT_EQ(cues("reader_navigate"), 2) << "two keys between two frames are two presses";
    press(Qt::Key_Return);
    EXPECT_EQ(cues("reader_interact"), 1);
    // The key has already sounded, but the click must not arrive until the frame begins.
    EXPECT_EQ(pressed, 0) << "the control acts on the frame";
    Input::BeginFrame();
    RunFrames(1);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(cues("reader_interact"), 1) << "its cue was heard once";

    {
        // While this object lives, a frame counts as running, so the key inside the block is put
        // off.
        const Input::Frame frame;
        press(Qt::Key_Up);
        EXPECT_EQ(focused(), "go") << "a key that comes while a frame runs waits for the next";
    }
    // Begins the next frame, which delivers the key that was held back.
    Input::BeginFrame();
    EXPECT_EQ(focused(), "a2");
}

// The cells form a small map with gaps. An arrow that finds no neighbour says the edge's name and
// keeps the focus; the same arrow pressed again leaves the map.
TEST_F(ScreenReader, OnAMapTheArrowsGoFromCellToCellAndTheEdgeIsSpokenBeforeItIsLeft) {
    Start();
    SceneObject* map = Scene::Create("map", Scene::Root());
    auto* grid = map->AddComponent<AccessibleUIGroupRoot>();
    grid->m_2DNavigation = true;
    grid->m_Priority = 1;
    grid->m_EdgeName = "edge";
    // Makes the name "edge" be spoken as it stands and not be looked up as a key.
    grid->m_IsLocalizationKey = false;
    // There is no cell at (1, 2) or (0, 1), so up and left from (1, 1) both meet an edge. The lone
    // cell at (0, 2) shows that a step does not jump to a cell that is not next to it.
    for (const QPoint cell : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(0, 2)}) {
        const QString name = QString("%1,%2").arg(cell.x()).arg(cell.y());
        auto* region = Scene::Create(name, map)->AddComponent<AccessibleButton_3D>();
        region->SetCustomText(name);
        region->m_GridCell = cell;
    }
    AddPage("beyond");
    Manager::SelectElement(Scene::Find("0,0"));
    Heard();
    struct Step {
        Qt::Key m_Key;
        const char* m_Focused;
        const char* m_Heard;
    };
    // Up and then Left at (1, 1) are two edges in different directions, so neither leaves the map.
    // Right twice at (1, 0) is the same edge twice, and the second press goes on to "beyond".
    for (const Step& step : {Step{Qt::Key_Right, "1,0", "1,0"},
                             {Qt::Key_Up, "1,1", "1,1"},
                             {Qt::Key_Up, "1,1", "edge"},
                             {Qt::Key_Left, "1,1", "edge"},
                             {Qt::Key_Down, "1,0", "1,0"},
                             {Qt::Key_Right, "1,0", "edge"},
                             {Qt::Key_Right, "beyond", "beyond"}}) {
        Input::Observe(QKeyEvent(QEvent::KeyPress, step.m_Key, Qt::NoModifier));
        Input::Observe(QKeyEvent(QEvent::KeyRelease, step.m_Key, Qt::NoModifier));
        Input::BeginFrame();
        const QString key = QKeySequence(step.m_Key).toString();
        EXPECT_EQ(Focused(), step.m_Focused) << key.toStdString();
        // Only the beginning is compared, because the kind of control and a hint may follow.
        EXPECT_TRUE(Heard().startsWith(step.m_Heard)) << key.toStdString();
    }
}

// The first text may not be cut off, the second waits with a callback, and the third asks to
// interrupt as much as it can. The first is still heard, the second is dropped, and its callback
// comes all the same, so whoever waits for the end is not left waiting.
TEST_F(ScreenReader, InterruptsSpareWhatMayNotBeCutOffAndEveryCallbackComesOnce) {
    Start();
    int ended = 0;
    Manager::Say("kept", false);
    Manager::SayAs("dropped", Ormlyn_AudioQueue::EAudioType::Element_Text, [&] { ++ended; });
    // Also carries colour marks, which are taken out, and "[x]", which is no colour mark and
    // stays.
    Manager::Say("[00FF00]last[-] [x]", true, true, EInterrupt::All);
    EXPECT_EQ(Heard(), "kept|last [x]");
    EXPECT_EQ(ended, 1);
}

// The order of a full reading is the text, the state, the kind of control and the hint. Each of
// the middle two can be replaced by a sound, which then plays instead of the word.
TEST_F(ScreenReader, AControlThatCannotBeUsedSaysSoAndSoundsMayStandInForTheWords) {
    Start();
    SceneObject* page = Scene::Create("page", Scene::Root());
    page->AddComponent<AccessibleUIGroupRoot>();
    // Without a button behind it, the element cannot be used.
    Scene::Create("Build", page)->AddComponent<AccessibleButton>()->SetCustomText("Build");
    RunFrames(4);
    // The hint depends on whether a key or a finger came last.
    const QString hint = ReaderTexts::Get(ElementReader::KeyForInput("HintButton"));
    EXPECT_EQ(Heard(), "Build|unavailable|button|" + hint);

    QStringList played;
    Audio::OnPlayed.Subscribe(page, [&](const QString& sound) { played.append(sound); });
    Manager::instance->m_DisabledAsAudio = "reader_bounds";
    Manager::instance->m_ButtonAsAudio = "reader_interact";
    Manager::instance->Focus().RepeatCurrentItem();
    // A hint that was told before waits for the player to rest on the control.
    EXPECT_EQ(Heard(8), "Build|" + hint);
    // The state sounds before the kind, the same order as the words.
    EXPECT_EQ(played, QStringList({"reader_bounds", "reader_interact"}));
}

// A key with no use at the focus must still be answered, or the player cannot tell it from a key
// that was not noticed. The answer is the bounds cue and a repeat of the focused element.
TEST_F(ScreenReader, AKeyThatDoesNothingThereIsAnsweredWithWhereTheFocusIs) {
    Start();
    SceneObject* page = AddPage("Title Note");
    // Without a button behind it, the element cannot be used.
    Scene::Create("Build", page)->AddComponent<AccessibleButton>()->SetCustomText("Build");
    RunFrames(4);
    QStringList played;
    Audio::OnPlayed.Subscribe(page, [&](const QString& sound) { played.append(sound); });
    struct Case {
        const char* m_Focus;
        Qt::Key m_Key;
        const char* m_Heard;
    };
    // Enter on a text or on a control that cannot be used, and keys that nothing on this page answers.
    for (const Case& each : {Case{"Title", Qt::Key_Return, "Title"},
                             {"Build", Qt::Key_Return, "Build|unavailable|button"},
                             {"Title", Qt::Key_F4, "Title"},
                             {"Title", Qt::Key_F5, "Title"},
                             {"Title", Qt::Key_F7, "Title"}}) {
        const std::string name = each.m_Focus + (" " + QKeySequence(each.m_Key).toString().toStdString());
        // Selecting speaks and may sound, so both records are emptied afterwards and hold only the
        // answer to the key.
        Manager::SelectElement(Scene::Find(each.m_Focus));
        Heard();
        played.clear();
        Input::Observe(QKeyEvent(QEvent::KeyPress, each.m_Key, Qt::NoModifier));
        Input::Observe(QKeyEvent(QEvent::KeyRelease, each.m_Key, Qt::NoModifier));
        Input::BeginFrame();
        EXPECT_TRUE(Heard(3).startsWith(each.m_Heard)) << name;
        // The comparison is exact, so a second sound, such as the cue for using a control, would
        // fail it.
        EXPECT_EQ(played, QStringList{ReaderCues::BOUNDS_REACHED}) << name;
    }
}

// Three rules of timing in one run: a hint is told at once only the first time, a repeated request
// does not restart a reading under way, and a message said in turn comes after the reading with
// its hint.
TEST_F(ScreenReader, AKnownHintWaitsARepeatIsSparedAndNewsWaitsForTheReading) {
    Start();
    SceneObject* page = Scene::Create("page", Scene::Root());
    page->AddComponent<AccessibleUIGroupRoot>();
    for (const char* name : {"a", "b"}) {
        Scene::Create(name, page)->AddComponent<AccessibleButton>()->SetCustomText(name);
    }
    RunFrames(4);
    const QString hint = ReaderTexts::Get(ElementReader::KeyForInput("HintButton"));
    // The first meeting with this kind of control, so the hint follows straight on.
    EXPECT_EQ(Heard(), "a|unavailable|button|" + hint);
    // A page that settles asks twice; the hint is known by now, and waits.
    Manager::SelectElement(Scene::Find("b"));
    RunFrames(1);
    Manager::SelectElement(Scene::Find("b"), true);
    // Three seconds are too short for the delayed hint, so the missing hint shows that it waits,
    // and the single "b" shows that the second request was spared.
    EXPECT_EQ(Heard(3), "b|unavailable|button");

    Manager::SelectElement(Scene::Find("a"));
    RunFrames(1);
    // Comes while "a" is still being read. The eight seconds leave room for the delayed hint,
    // which is still told before the news.
    Manager::SayInTurn("news");
    EXPECT_EQ(Heard(8), "a|unavailable|button|" + hint + "|news");
}

// Tells apart a reading that is still being heard from one that was cut off. The first is left to
// finish and heard once; the others begin again, so the record holds the broken one and the new
// one.
TEST_F(ScreenReader, AReadingThatWasCutOffOrThatThePlayerAsksForIsGivenAgainAtOnce) {
    struct Case {
        const char* m_Asked;
        std::function<void()> m_Ask;
        QString m_Heard;
    };
    Start();
    AddPage("a b");
    Heard();
    for (const Case& each : {
             Case{"by the page again while it is heard",
                  [] { Manager::SelectElement(Scene::Find("b"), true); }, "b"},
             Case{"after a pause",
                  [] {
                      // Pausing silences the reading, and resuming with the second argument set
                      // asks for it again.
                      Manager::PauseAccessibility(true);
                      Manager::PauseAccessibility(false, true);
                  },
                  "b|b"},
             Case{"on from here, by fingers that cut it off",
                  [] {
                      // Silences the voice directly through the queue, as a touch with two fingers
                      // does, before the reading is asked for.
                      Manager::instance->m_AudioQueue->StopAllInterruptibles();
                      Manager::ReadFromCurrent();
                  },
                  "b|b"},
             Case{"by a swipe past the end", [] { Manager::instance->Focus().MoveByElement(1); }, "b|b"},
         }) {
        Manager::SelectElement(Scene::Find("b"), true);
        // Two frames let the reading begin but leave it far from done, so the request meets it
        // halfway.
        RunFrames(2);
        each.m_Ask();
        EXPECT_EQ(Heard(), each.m_Heard) << each.m_Asked;
    }
}

// Makes keys or the pointer the input used last, which decides the wording of hints. A key press
// or a click at a fixed point is enough; what it does in the scene plays no part in the tests that
// call this.
void UseKeys(bool useKeys) {
    if (useKeys) {
        Input::Observe(QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
        Input::Observe(QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier));
        return;
    }
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // At the release no button is held any more, as Qt reports it for a real mouse.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        Input::Observe(
            QMouseEvent(type, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, held, Qt::NoModifier));
    }
}

// Calls the queue's stop directly, without a gesture, and checks that it respects the flag given
// with each text.
TEST_F(ScreenReader, TouchingWithTwoFingersSilencesTheVoiceUnlessItMayNotBeCutOff) {
    Start();
    Ormlyn_AudioQueue& queue = *Manager::instance->m_AudioQueue;
    for (const bool canBeInterrupted : {true, false}) {
        // Long enough to be still under way after two frames, otherwise the silence would prove
        // nothing.
        Manager::Say("A sentence that takes the voice a good while to speak.", canBeInterrupted);
        RunFrames(2);
        queue.StopAllInterruptibles();
        EXPECT_EQ(m_Voice->IsSpeaking(), !canBeInterrupted);
        // Lets whatever is left run out, so that the next round starts with a silent voice.
        Heard();
    }
}

TEST_F(ScreenReader, TypingIsSpokenAsItGoesAndTheSystemKeyboardsDoneEndsIt) {
    // Where the reader brings no keyboard of its own.
    const auto restore = qScopeGuard([platform = Device::Platform()] { Device::SetPlatform(platform); });
    Device::SetPlatform(PlatformKind::Desktop);
    Start();
    SceneObject* page = Scene::Create("page", Scene::Root());
    page->AddComponent<AccessibleUIGroupRoot>();
    auto* field = Scene::Instantiate<TextField>("kit/TextField", page);
    field->Object()->GetComponent<AccessibleTextEdit>()->SetCustomText("Name");
    RunFrames(4);
    Heard();
    // Enter on the field starts the editing; the later steps mean nothing without it, hence the
    // ASSERT below.
    Input::Observe(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    Input::BeginFrame();
    ASSERT_TRUE(field->Editing());

    // The texts stand for what the field holds after each key. A character added at the end is
    // spoken alone, so "ab" gives "b"; going from "abc" to "ac" is no such addition, so the whole
    // text is read.
    for (const char* typed : {"a", "ab", "abc", "ac"}) {
        field->SetText(typed);
    }
    EXPECT_EQ(Heard(), "a|b|c|ac");
    // Stands for the Done key of the system's keyboard. The editing ends and the finished text is
    // read once more.
    Q_EMIT field->submitted();
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(Heard(), "ac");
}

// Runs the same password through the reader's own keyboard and through the plain field, since each
// path has its own way of echoing what is typed.
TEST_F(ScreenReader, APasswordIsNeverSpokenWhicheverKeyboardTypesIt) {
    const auto restore = qScopeGuard([platform = Device::Platform()] { Device::SetPlatform(platform); });
    Start();
    for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Desktop}) {
        Device::SetPlatform(platform);
        SceneObject* page = Scene::Create("page", Scene::Root());
        page->AddComponent<AccessibleUIGroupRoot>();
        auto* field = Scene::Instantiate<TextField>("kit/TextField", page);
        field->SetPassword(true);
        // An old value is there from the start, so the first reading could already give it away.
        field->SetText("old");
        field->Object()->GetComponent<AccessibleTextEdit>()->SetCustomText("Passphrase");
        RunFrames(4);
        // The state "hidden" stands where the text of the field would be read.
        EXPECT_TRUE(Heard(8).startsWith("Passphrase|hidden|text field|"));

        Input::Observe(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        Input::BeginFrame();
        // Whether the reader's own keyboard came up decides the path. Clearing, typing three
        // characters and deleting the last leads to the same final text as the two changes in the
        // other branch.
        if (Ormlyn_VirtualKeyboard* keyboard = Ormlyn_VirtualKeyboard::Instance) {
            keyboard->OnClearTextPressed();
            for (const char* key : {"s", "3", "s"}) {
                keyboard->OnLetterKeyPressed(key);
            }
            keyboard->OnBackSpacePressed();
            RunFrames(2);
            keyboard->OnDonePressed();
        } else {
            // One character added, then a complete change: the two cases in which an ordinary
            // field would speak a character or the whole text.
            field->SetText("old3");
            field->SetText("s3");
            Q_EMIT field->submitted();
        }
        EXPECT_EQ(field->Text(), "s3");
        const QStringList heard = Heard().split('|');
        // Whole utterances are compared, not parts of them, so a single letter inside an ordinary
        // word does not count as a find.
        for (const char* secret : {"s", "3", "s3", "old", "old3"}) {
            EXPECT_FALSE(heard.contains(secret)) << secret;
        }
        EXPECT_EQ(heard.back(), "hidden");
        // Removes the field at once, so that the next platform starts without it.
        page->DestroyNow();
    }
}

// The spoken name comes from a prefix, the element's own label and additional labels. {0} takes
// the own label and {1} the first additional one. Without such places the prefix goes before or
// after the own label, and the additional label is left out, as "Buy Sword" shows.
TEST_F(ScreenReader, AnElementCombinesItsLabelWithItsPrefixAndFiltersMarkUp) {
    struct Case {
        QString m_Prefix;
        bool m_IsPostFix;
        QString m_Label;
        QString m_Expected;
    };
    Start();
    SceneObject* page = Scene::Create("page", Scene::Root());
    auto* other = Scene::Instantiate<Label>("kit/Label", page);
    // Given to each case as the additional label, but only the prefix with {1} uses it.
    other->SetText("5");
    for (const Case& each :
         {Case{"Level {0} of {1}", false, "2", "Level 2 of 5"}, Case{"Buy", false, "Sword", "Buy Sword"},
          Case{"Buy", true, "Sword", "Sword Buy"}, Case{"", false, "<b>[FF0000]Ore[-]</b>", "Ore"},
          Case{"", false, "[x] costs [1234567", "[x] costs [1234567"},
          Case{"", false, "[FF<i>0000]Ore[-]", "Ore"}}) {
        // The last three cases are about marks: tags and colour codes go, while "[x]" and an
        // unclosed bracket stay. "[FF<i>0000]" becomes a colour code only after the tag inside it
        // is gone, so tags must be removed first.
        SceneObject* button = Scene::Create("button", page);
        Scene::Instantiate<Label>("kit/Label", button)->SetText(each.m_Label);
        auto* element = button->AddComponent<AccessibleButton>();
        element->m_Prefix = each.m_Prefix;
        element->m_PrefixIsLocalizationKey = false;
        element->m_PrefixIsPostFix = each.m_IsPostFix;
        element->m_AdditionalNameLabels = {other};
        EXPECT_EQ(element->GetTextToRead(), each.m_Expected);
        // A text set by hand replaces the label and the prefix together, even with the places {0}
        // and {1} still in the prefix.
        element->SetCustomText("Plain");
        EXPECT_EQ(element->GetTextToRead(), "Plain") << "a custom text has no prefix";
    }
}

// Switches the reader on while a dialog is already open. The first time, it reads the dialog and
// then the instructions; later, it first says that it is on and leaves the instructions out.
TEST_F(ScreenReader, SwitchedOnOverADialogItReadsItWholeAtOnceAndTheInstructionsAfterIt) {
    Scene::Instantiate("Accessibility Manager", Scene::Root());
    AddPage("map");
    AddPage("Played? Sign-in Cancel", true);
    const QString instructions = ReaderTexts::Get(ElementReader::KeyForInput("General"));
    // Undoes the fixture's setting, so that this counts as the first start.
    KeyValueStore::SetInt("Accessibility_FirstTimeStartup", 1);
    Manager::EnableAccessibility(true, true);
    // The long time is needed for the instructions at the end. The page "map" under the dialog
    // must not be heard.
    EXPECT_EQ(Heard(20), "Played?|Sign-in|Cancel|" + instructions);
    EXPECT_EQ(Focused(), "Played?") << "with no control, the focus rests at the top";

    // Later it says that it is on, and reads the dialog whole again.
    Manager::EnableAccessibility(false);
    // Lets anything still to be spoken run out before the second start is recorded.
    Heard();
    Manager::EnableAccessibility(true, true);
    EXPECT_EQ(Heard(), "Screen reader on|Played?|Sign-in|Cancel");
}

/// A window of two labels and two buttons under one that holds the focus.
class ReaderWindow : public ScreenReader {
protected:
    ReaderWindow() {
        Start();
        AddPage("map");
        m_Window = Scene::Create("window", Scene::Root());
        // The window is built closed, so that each test can set its flags before opening it.
        m_Window->SetActive(false);
        m_Group = m_Window->AddComponent<AccessibleUIGroupRoot>();
        // Names that begin with T become labels and the others real buttons. From top to bottom
        // this gives Title, Text, OK, Later at heights 40, 80, 120 and 160, an order that the
        // tests below rely on.
        for (int row = 0; const char* name : {"Title", "Text", "OK", "Later"}) {
            SceneObject* line = nullptr;
            if (QString(name).startsWith('T')) {
                line = Scene::Create(name, m_Window);
                line->AddComponent<AccessibleLabel>()->SetCustomText(name);
            } else {
                line = Scene::Instantiate<Button>("kit/Button", m_Window)->Object();
                line->SetName(name);
                line->GetComponentInChildren<AccessibleButton>()->SetCustomText(name);
            }
            line->Item()->setY(40 * ++row);
        }
        // The page "map" has taken the focus and been read; this empties the record of it.
        Heard();
    }

    SceneObject* m_Window = nullptr;
    AccessibleUIGroupRoot* m_Group = nullptr;
};

// A window read whole ends on the control where the focus will rest, so that the last words heard
// name what Enter would do. OK is the first control, so Later is read before it although it lies
// below.
TEST_F(ReaderWindow, AWindowIsReadWholeAsItOpensAndEndsOnItsFirstControlWhereTheFocusRests) {
    m_Group->m_PopUp = true;
    m_Window->SetActive(true);
    const QString hint = ReaderTexts::Get(ElementReader::KeyForInput("HintButton"));
    EXPECT_EQ(Heard(12), "Title|Text|Later|button|OK|button|" + hint);
    EXPECT_EQ(Focused(), "OK");
    // The focus must really be on OK and not just the voice: one step on leads to Later.
    Manager::instance->Focus().MoveByElement(1);
    EXPECT_EQ(Focused(), "Later") << "a key acts from the first control";

    // Back to it from a dialog, it is not read again.
    SceneObject* dialog = AddPage("dialog", true);
    Heard();
    dialog->Destroy();
    // Only the focused control is told on the return, since the window has been read once already.
    EXPECT_EQ(Heard(3), "Later|button");
}

// A whole reading starts at the top wherever the focus was, here on the second label. It also
// checks that an element touched by a passing reading can tell this from being chosen by the
// player.
TEST_F(ReaderWindow, APageIsReadWholeFromAnyFocusAndNoReadingChooses) {
    m_Window->SetActive(true);
    RunFrames(4);
    std::vector<Ormlyn_BaseElement::EHighlightSource> sources;
    // Notes why the button was highlighted, each time it gains the highlight and not when it loses
    // it.
    Scene::Find("Later")->GetComponentInChildren<AccessibleButton>()->m_CallbackOnHighlight.Subscribe(
        m_Window, [&](bool highlighted, auto source) {
            if (highlighted) {
                sources.push_back(source);
            }
        });
    Manager::SelectElement(Scene::Find("Text"));
    Heard();
    Manager::ReadPageWhole(Scene::Find("Title"));
    const QString hint = ReaderTexts::Get(ElementReader::KeyForInput("HintButton"));
    EXPECT_EQ(Heard(12), "Title|Text|Later|button|OK|button|" + hint);
    EXPECT_EQ(Focused(), "OK");

    // Reads on from element to element, so Later is highlighted on the way.
    Manager::ReadFromTop();
    Heard(20);
    // Guards the next line, since back must not be called on an empty vector.
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.back(), Ormlyn_BaseElement::EHighlightSource::Reading)
        << "reading passes over a control without resting on it";
}

TEST_F(ReaderWindow, APageOpensOnTheSameControlWhetherOrNotItShowsAControlOfOnlySomePages) {
    // A chip of the kind that only some regions show, above the page's own controls.
    auto* chip = Scene::Instantiate<Button>("kit/Button", m_Window)->Object();
    chip->SetName("Chip");
    chip->GetComponentInChildren<AccessibleButton>()->SetCustomText("Chip");
    // An incidental control is read with the others but is not taken as the place where the page
    // opens.
    chip->GetComponentInChildren<AccessibleButton>()->m_IsIncidental = true;
    // Between Title at 40 and Text at 80, so it would be the first control if it counted.
    chip->Item()->setY(60);
    m_Window->SetActive(true);
    RunFrames(4);
    for (const bool isShown : {true, false}) {
        chip->SetActive(isShown);
        // Takes the focus away from OK, so that finding it there afterwards is the work of the
        // reading.
        Manager::SelectElement(Scene::Find("Later"));
        Heard();
        Manager::ReadPageWhole(Scene::Find("Title"));
        const QString heard = Heard(12);
        EXPECT_EQ(heard.contains("Chip|button"), isShown) << heard.toStdString();
        EXPECT_EQ(Focused(), "OK") << (isShown ? "with" : "without") << " the chip";
    }
}

// Two requests follow closely here: the header is selected, then the page is to be read whole. The
// reading of the header must become the start of the long one, or Title would be heard twice.
TEST_F(ReaderWindow, AReadingOfThePagesTopUnderWayGoesOnIntoTheWholeReadingWithoutARepeat) {
    m_Window->SetActive(true);
    RunFrames(4);
    Heard();
    const QString hint = ReaderTexts::Get(ElementReader::KeyForInput("HintButton"));
    // As when a menu page replaces another, the focus comes to its header a frame before it is read whole.
    Manager::SelectElement(Scene::Find("Title"));
    RunFrames(1);
    Manager::ReadPageWhole(Scene::Find("Title"));
    EXPECT_EQ(Heard(12), "Title|Text|Later|button|OK|button|" + hint);
}

// A container marked as a page holds moves by element inside it, while moves by container still
// lead out. The two cases try both ends: one step on from Later and one step back from Title.
TEST_F(ReaderWindow, MovesByElementStopAtThePagesEndsAndTheGroupKeysGoOnFromThere) {
    m_Group->m_IsPage = true;
    m_Group->m_Priority = 1;
    m_Window->SetActive(true);
    RunFrames(4);
    QStringList played;
    Audio::OnPlayed.Subscribe(m_Window, [&](const QString& sound) { played.append(sound); });
    for (const auto& [from, step] : {std::pair{"Later", 1}, {"Title", -1}}) {
        Manager::SelectElement(Scene::Find(from));
        Heard();
        // Selecting the element may have sounded, so the list is emptied just before the step.
        played.clear();
        Manager::instance->Focus().MoveByElement(step);
        EXPECT_EQ(Focused(), from) << "the page's end is a bound";
        EXPECT_EQ(played, QStringList{ReaderCues::BOUNDS_REACHED}) << from;
        EXPECT_EQ(Heard(3).split('|').first(), from) << "and where the focus is is said again";
    }
    // The loop ended on Title, where a step back was refused; the move by container is not held by
    // that bound.
    Manager::instance->Focus().MoveByContainer(1);
    EXPECT_EQ(Focused(), "map");
}

// A window can open while a pop-up covers it. Its reading must neither break through the pop-up
// nor be lost: it waits until the focus first arrives.
TEST_F(ReaderWindow, AWindowThatOpenedUnderAnotherIsReadWholeWhenTheFocusFirstComesToIt) {
    // A screen is left under the loading picture, and the next one is made under it.
    SceneObject* loading = AddPage("Loading", true);
    Scene::Find("map")->SetActive(false);
    Heard();
    // Asks for the whole reading although the window is no pop-up itself.
    m_Group->m_AutoRead = true;
    m_Window->SetActive(true);
    RunFrames(4);
    EXPECT_EQ(Heard(3), "") << "under the loading picture, nothing of it is heard";
    // The focus now comes to the window for the first time, which starts the reading that was held
    // back.
    loading->Destroy();
    const QString hint = ReaderTexts::Get(ElementReader::KeyForInput("HintButton"));
    EXPECT_EQ(Heard(12), "Title|Text|Later|button|OK|button|" + hint);

    SceneObject* dialog = AddPage("dialog", true);
    Heard();
    dialog->Destroy();
    EXPECT_EQ(Heard(3), "OK|button") << "coming back to it, it is not read again";
}

// Two choices made by the game change the whole reading. The start item is read last and gets the
// focus in place of the first control, and a text marked to be read when reached is passed over.
TEST_F(ReaderWindow, APageOpensOnTheControlThatTheGameChoseAndLeavesOutWhatIsReadOnlyWhenReached) {
    m_Group->m_PopUp = true;
    Scene::Find("Text")->GetComponent<AccessibleLabel>()->m_IsReadWhenReached = true;
    // Without this call the page would open on OK, the upper button.
    Scene::Find("Later")->GetComponentInChildren<AccessibleButton>()->SetAsStartItem();
    m_Window->SetActive(true);
    const QString hint = ReaderTexts::Get(ElementReader::KeyForInput("HintButton"));
    EXPECT_EQ(Heard(12), "Title|OK|button|Later|button|" + hint);
    EXPECT_EQ(Focused(), "Later");
    // Two steps back from Later lead over OK to Text, so the mark affects the reading and not the
    // way there.
    Manager::instance->Focus().MoveByElement(-1);
    Manager::instance->Focus().MoveByElement(-1);
    EXPECT_EQ(Focused(), "Text") << "moving, it is reached";
}

// Tabs are built on toggles but must not be told as switches. What counts is the place in the row
// and whether the tab is selected.
TEST_F(ScreenReader, ATabSaysItsPlaceInItsRowAndWhetherItIsSelectedNotOnOrOff) {
    Start();
    SceneObject* page = Scene::Create("page", Scene::Root());
    page->AddComponent<AccessibleUIGroupRoot>();
    std::vector<Toggle*> tabs;
    for (const char* name : {"Residential", "Industrial", "Commercial"}) {
        tabs.push_back(Scene::Instantiate<Toggle>("kit/Tab", page));
        tabs.back()->Object()->SetName(name);
        tabs.back()->Object()->GetComponentInChildren<AccessibleToggle>()->SetCustomText(name);
    }
    tabs[1]->SetChecked(true);
    // A tab that is switched off does not count, so three tabs are told as two.
    tabs[2]->Object()->SetActive(false);
    RunFrames(4);
    Heard();
    Manager::SelectElement(tabs[1]->Object());
    // Only the first two utterances are compared; a hint may follow them.
    EXPECT_EQ(Heard(3).split('|').mid(0, 2).join('|'), "Industrial|tab 2 of 2, selected");
    Manager::SelectElement(tabs[0]->Object());
    EXPECT_EQ(Heard(3).split('|').mid(0, 2).join('|'), "Residential|tab 1 of 2") << "a tab is no toggle";
}

// Toggles that share a group are told as choices with a place and a count. Those without a group
// remain switches that are on or off.
TEST_F(ScreenReader, ToggleOfAGroupIsAChoiceAmongItsGroupNotAnOnOffSwitch) {
    Start();
    SceneObject* page = Scene::Create("page", Scene::Root());
    page->AddComponent<AccessibleUIGroupRoot>();
    std::vector<Toggle*> items;
    for (const auto& [name, group] : {std::pair{"Food", "Cargo"},
                                      {"Gone", "Cargo"},
                                      {"Ore", "Cargo"},
                                      {"Empty", "Cargo"},
                                      {"Gas", "Cargo"},
                                      {"Other", "Elsewhere"},
                                      {"Loose", ""}}) {
        items.push_back(Scene::Instantiate<Toggle>("kit/Toggle", page));
        items.back()->Object()->SetName(name);
        items.back()->group = group;
        items.back()->Object()->GetComponentInChildren<AccessibleToggle>()->SetCustomText(name);
    }
    // Gone is inactive and Empty cannot be read, so the group Cargo is left with Food, Ore and
    // Gas. Ore is thus choice 2 of 3, although it is the third one made.
    items[1]->Object()->SetActive(false);
    items[3]->Object()->GetComponentInChildren<AccessibleToggle>()->SetEnabled(false);
    items[2]->SetChecked(true);
    RunFrames(4);
    Heard();
    const struct {
        int m_Item;
        QString m_Heard;
    } cases[] = {{2, "Ore|choice 2 of 3, chosen"},
                 {4, "Gas|choice 3 of 3"},
                 {5, "Other|choice 1 of 1"},
                 {6, "Loose|off"}};
    for (const auto& each : cases) {
        Manager::SelectElement(items[each.m_Item]->Object());
        const QStringList heard = Heard(3).split('|');
        EXPECT_EQ(heard.mid(0, 2).join('|'), each.m_Heard);
        // The word for the kind of control is kept for the toggle without a group, item 6.
        EXPECT_EQ(heard.contains("toggle"), each.m_Item == 6) << heard.join("|").toStdString();
    }
}

// A container aside may appear at any time, so it must not take the focus or speak up by itself,
// even with a high priority. The player reaches it by moving or by reading from the top.
TEST_F(ReaderWindow, AContainerAsideIsHeardButTheFocusGoesThereOnlyWhenThePlayerMoves) {
    m_Group->m_Aside = true;
    m_Group->m_Priority = 10;
    ASSERT_EQ(Focused(), "map");
    m_Window->SetActive(true);
    RunFrames(4);
    EXPECT_EQ(Heard(2), "") << "what the player hears is not cut off, nor read again";
    EXPECT_EQ(Focused(), "map");
    // Shows that the silence before was a choice of the reader and not a voice that had stopped
    // working.
    Manager::SayInTurn("news");
    EXPECT_EQ(Heard(2), "news");
    // The priority still sets the order of the containers, so the one aside comes before the map
    // here.
    Manager::ReadFromTop();
    EXPECT_EQ(Heard(1).split('|').first(), "Title") << "the top of the page is the one aside";
    // Ends the reading before the container closes, so that only the closing decides where the
    // focus goes.
    Manager::StopSpeaking();
    m_Window->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Focused(), "map") << "closed, it leaves the focus where it was before";
}

// The last words must still come out although the reader is off by then, while a text said
// afterwards is not spoken.
TEST_F(ScreenReader, SwitchingOffIsStillAnnouncedAndTheRateIsClampedAndStored) {
    Start();
    // Both the answer and the stored value are the clamped 100, not the 250 that was asked for.
    EXPECT_EQ(Manager::SetSpeechRate(250), 100);
    EXPECT_EQ(KeyValueStore::GetInt("Accessibility_Speech_Rate"), 100);
    Manager::EnableAccessibility(false, true);
    Manager::Say("unheard");
    EXPECT_EQ(Heard(), "Screen reader off");
    // The rate reaches the voice as a factor: the highest setting, 100, becomes 3.
    EXPECT_FLOAT_EQ(m_Voice->m_Rate, 3);
}

// The reader can be switched by its shortcut call, by the toggle on a page and by code. Whichever
// is used, the toggle's mark and the two lists of objects have to agree with the reader's state.
TEST_F(ScreenReader, HoweverTheReaderIsSwitchedItsSwitchAndItsObjectsFollow) {
    Start();
    SceneObject* page = Scene::Create("page", Scene::Root());
    auto* toggle = Scene::Instantiate<Toggle>("kit/Toggle", page);
    toggle->Object()->AddComponent<AccessiblePluginToggle>();
    SceneObject* forTheEar = Scene::Create("for the ear", page);
    SceneObject* forTheEye = Scene::Create("for the eye", page);
    auto* enabler = page->AddComponent<Ormlyn_GameObjectEnabler>();
    enabler->m_ObjectsToEnable = {forTheEar};
    // The empty entry checks that a missing object in the list is passed over.
    enabler->m_ObjectsToDisable = {forTheEye, nullptr};
    const auto expectReader = [&](bool isOn) {
        EXPECT_EQ(Manager::IsEnabled(), isOn);
        EXPECT_EQ(toggle->IsChecked(), isOn);
        EXPECT_EQ(forTheEar->IsActiveSelf(), isOn);
        EXPECT_EQ(forTheEye->IsActiveSelf(), !isOn);
    };

    Manager::ToggleAccessibility();
    expectReader(false);
    // Here the toggle is the cause; in the other two steps it has to follow.
    toggle->SetChecked(true);
    expectReader(true);
    Manager::EnableAccessibility(false);
    expectReader(false);
}

// With the system's reader running, the manager switches itself on as it is made. Once it has been
// switched off, that choice is stored and outweighs the system's reader for the next manager.
TEST_F(ScreenReader, ItStartsByItselfBesideTheSystemsReaderUnlessItWasSwitchedOff) {
    m_Voice->m_IsSystemReaderOn = true;
    SceneObject* manager = Scene::Instantiate("Accessibility Manager", Scene::Root());
    EXPECT_TRUE(Manager::IsEnabled());
    Manager::EnableAccessibility(false);
    // Removed at once so that the second manager comes up alone, as after a new start.
    manager->DestroyNow();
    Scene::Instantiate("Accessibility Manager", Scene::Root());
    EXPECT_FALSE(Manager::IsEnabled());
}

// Runs the cloud voice against a small local server, so that the request, the playing time and the
// handling of an error answer can be checked without a network.
TEST_F(ScreenReader, TheCloudVoiceSpeaksWithAKeyAndNeverLogsIt) {
    QHttpServer service;
    QString asked;
    // The audio holds the word that marks a failure.
    QByteArray answer = R"({"audioContent":")" + MonoWav(23999).toBase64().replace(100, 5, "error") + "\"}";
    // The answer is captured by reference, so assigning a new one later changes what the server
    // sends next.
    service.route("/v1/text:synthesize", [&](const QHttpServerRequest& request) {
        asked = request.url().query() + ' ' + request.body();
        return answer;
    });
    const std::string address = "http://127.0.0.1:" + std::to_string(service.listen(QHostAddress::LocalHost));
    Config::Override({{"speech", {{"cloudAddress", address}, {"cloudApiKey", "s3cret"}}}});
    Start();
    // One frame lets the queue start the request, then events are handled until nothing is
    // pending. Without the loop the answer would not have arrived when the checks begin.
    const auto say = [this](const QString& text) {
        Manager::Say(text);
        RunFrames(1);
        while (PendingWork::IsAny()) {
            QCoreApplication::processEvents();
        }
    };

    // The quotation marks must be escaped in the JSON, or the request would break at the first
    // one.
    say("a \"quoted\" word");
    EXPECT_TRUE(asked.startsWith(R"(key=s3cret {"input":{"text":"a \"quoted\" word"})"))
        << asked.toStdString();
    // The simulated voice stays silent because the cloud's audio is played instead. The audio
    // lasts just under a second, 23999 samples at 24000 a second: still playing after 0.8 seconds,
    // over after 1.2.
    EXPECT_EQ(Heard(0.8f), "");
    EXPECT_TRUE(Manager::IsSpeaking());
    RunSeconds(0.4f);
    EXPECT_FALSE(Manager::IsSpeaking());

    // The service repeats the key in its own message, so leaving it out of the reader's words is
    // not enough; it has to be taken out of the answer too.
    answer = R"({"error":{"message":"bad key s3cret"}})";
    say("again");
    // Collects the logged errors, so that they can be searched.
    const QString errors = TakeErrors().join(' ');
    EXPECT_TRUE(errors.contains("bad key") && !errors.contains("s3cret")) << errors.toStdString();
}

// The text of one hint depends on the language and on the input used last, so each pairing is
// tried. The element needs neither a scene nor a running reader for this.
TEST_F(ScreenReader, AGestureIsToldInTheWordsOfTheInputUsedLast) {
    const auto restore = qScopeGuard([] { Localization::Unload(); });
    AccessibleButton element;
    element.SetCustomHintText("@A_Workers_CurrentWorkersHint", true);
    struct Case {
        const char* m_Language;
        bool m_UsesKeys;
        QString m_Hint;
    };
    for (const Case& each : {Case{"English", true, "Press Enter to change the number of workers."},
                             {"English", false, "Double tap to change the number of workers."},
                             {"German", true, "Eingabetaste drücken, um die Zahl der Arbeiter zu ändern."},
                             {"German", false, "Doppeltippen, um die Zahl der Arbeiter zu ändern."}}) {
        Localization::SetLanguage(each.m_Language);
        // Done before the hint is asked for, because the wording is chosen at the moment of
        // asking.
        UseKeys(each.m_UsesKeys);
        EXPECT_EQ(element.GetCustomHint(), each.m_Hint) << each.m_Language << each.m_UsesKeys;
    }
    // A key without separate wordings for keys and touch comes back unchanged.
    EXPECT_EQ(Manager::KeyForInput("@A_Menu_Close"), "@A_Menu_Close") << "a text that fits every input";
}

// A text that points at something on the screen can have another version for listeners. It is
// chosen only while the reader is on, and a text without such a version keeps its key.
TEST_F(ScreenReader, WhatTheGuidePointsAtOnTheScreenIsToldByWhereItIsHeard) {
    const auto restore = qScopeGuard([] { Localization::Unload(); });
    Start();
    Localization::SetLanguage("German");
    EXPECT_TRUE(Localization::Get(Manager::KeyForReader("@T_Mission_2")).contains("direkt vor der Karte"));
    EXPECT_EQ(Manager::KeyForReader("@A_Menu_Close"), "@A_Menu_Close");
    Manager::EnableAccessibility(false);
    EXPECT_EQ(Manager::KeyForReader("@T_Mission_2"), "@T_Mission_2") << "the eye keeps its words";
}

// The separators follow the language set for the reader, and the name of the language is matched
// without regard to upper and lower case, as "spanish" and "PORTUGUESE" show.
TEST_F(ScreenReader, NumbersFollowTheReadersLanguageInAnyLetterCase) {
    Start();
    struct Case {
        const char* language;
        const char* whole;
        const char* half;
    };
    for (const auto& [language, whole, half] :
         {Case{"English", "1,234,567", "2.5"}, Case{"French", "1.234.567", "2,5"},
          Case{"German", "1.234.567", "2,5"}, Case{"spanish", "1.234.567", "2,5"},
          Case{"Italian", "1.234.567", "2,5"}, Case{"PORTUGUESE", "1.234.567", "2,5"},
          Case{"Japanese", "1,234,567", "2.5"}}) {
        Manager::SetLanguage(language);
        EXPECT_EQ(Manager::FormatNumberToCurrentLocale(quint64{1234567}), whole) << language;
        EXPECT_EQ(Manager::FormatNumberToCurrentLocale(2.5), half) << language;
        // A value without a fraction is told without a decimal sign.
        EXPECT_EQ(Manager::FormatNumberToCurrentLocale(3.0), "3") << language;
    }
    Manager::SetLanguage("German");
    // The same language in other letters counts as no change, so the stored spelling stays as it
    // was.
    Manager::SetLanguage("GERMAN");
    EXPECT_EQ(KeyValueStore::GetString("Ormlyn_Language"), "German")
        << "the same language is not stored again";
    EXPECT_EQ(Manager::FormatNumberToCurrentLocale(2.5), "2,5");
    // Puts the language back, since it is kept beyond this test.
    Manager::SetLanguage("English");
}

// Checks that calls which change nothing have no effect: switching on what is on, and resuming
// what was not paused.
TEST_F(ScreenReader, OnlyAChangeOfStateIsStoredAndOnlyAResumeReadsAgain) {
    Start();
    AddPage("alpha");
    Heard();
    // An odd value planted as a marker. If the next call stored the state again, the 7 would be
    // gone.
    KeyValueStore::SetInt("Ormlyn_Enabled_State", 7);
    Manager::EnableAccessibility(true, true);
    EXPECT_EQ(KeyValueStore::GetInt("Ormlyn_Enabled_State"), 7) << "already on";
    EXPECT_EQ(Heard(), "");

    Manager::PauseAccessibility(false, true);
    EXPECT_EQ(Heard(), "") << "not paused";
    Manager::PauseAccessibility(true);
    // A pause stops the reading of elements, not what the game announces.
    Manager::Say("unheard");
    EXPECT_EQ(Heard(), "unheard") << "announcements go on while paused";
    // This time there was a pause to end, so the focused element is read again.
    Manager::PauseAccessibility(false, true);
    EXPECT_EQ(Heard(), "alpha");

    // The stored setting is held between 1 and 100, and these cases fit a factor of 1 + setting /
    // 50: 1 gives 1.02, 50 gives 2 and 100 gives 3.
    for (const auto& [asked, stored, spokenRate] :
         {std::tuple{0, 1, 1.02f}, std::tuple{50, 50, 2.0f}, std::tuple{250, 100, 3.0f}}) {
        EXPECT_EQ(Manager::SetSpeechRate(asked), stored);
        // The rate is looked at after something has been spoken with it.
        Manager::Say("rate");
        Heard(1);
        EXPECT_FLOAT_EQ(m_Voice->m_Rate, spokenRate) << asked;
    }
}

// The same steps are tried with and without cyclic menus. The last case, from a2 to b1, crosses
// between containers and must work without the cyclic setting, since it is no end.
TEST_F(ScreenReader, TheLastElementIsABoundUnlessMenusAreCyclic) {
    Start();
    SceneObject* first = AddPage("a1 a2");
    AddPage("b1 b2");
    QStringList played;
    Audio::OnPlayed.Subscribe(first, [&](const QString& sound) { played.append(sound); });
    struct Case {
        bool cyclic;
        const char *from, *to;
        int step;
    };
    for (const auto& [cyclic, from, to, step] :
         {Case{false, "b2", "b2", 1}, Case{false, "a1", "a1", -1}, Case{true, "b2", "a1", 1},
          Case{true, "a1", "b2", -1}, Case{false, "a2", "b1", 1}}) {
        Manager::instance->m_CyclicMenus = cyclic;
        Manager::SelectElement(Scene::Find(from));
        Heard();
        played.clear();
        Manager::instance->Focus().MoveByElement(step);
        EXPECT_EQ(Focused(), to) << from << step;
        // Equal names mean that the focus could not move, so the bounds cue is expected; otherwise
        // it is the cue for moving.
        EXPECT_EQ(played.value(0), QString(from) == to ? "reader_bounds" : "reader_navigate") << from << step;
        EXPECT_TRUE(Heard().startsWith(to)) << "read again at a bound";
    }
    // With a single container left, the step past its end has to come round to its own beginning.
    Manager::instance->m_CyclicMenus = true;
    first->DestroyNow();
    RunFrames(1);
    Manager::SelectElement(Scene::Find("b2"));
    Manager::instance->Focus().MoveByElement(1);
    EXPECT_EQ(Focused(), "b1") << "one container goes round by itself";
}

// Until a custom text is set, the element reads its label as it is at that moment, so no refresh
// is needed after a change. From then on the label no longer matters.
TEST_F(ScreenReader, ACustomTextStaysWhenTheLabelChanges) {
    Start();
    SceneObject* page = Scene::Create("page", Scene::Root());
    page->AddComponent<AccessibleUIGroupRoot>();
    SceneObject* button = Scene::Create("button", page);
    auto* label = Scene::Instantiate<Label>("kit/Label", button);
    label->SetText("Build");
    auto* element = button->AddComponent<AccessibleButton>();
    RunFrames(4);
    EXPECT_EQ(element->GetTextToRead(), "Build");
    label->SetText("Upgrade");
    EXPECT_EQ(element->GetTextToRead(), "Upgrade");
    element->SetCustomText("Demolish");
    label->SetText("Repair");
    EXPECT_EQ(element->GetTextToRead(), "Demolish");
    EXPECT_EQ(Manager::Localize(""), "");
}

// Three ways to end: Return on a single line confirms, Cancel gives back the text the keyboard was
// opened with, and on several lines Return only adds a line break and Done confirms.
TEST_F(ScreenReader, TheReadersKeyboardEndsAsItsReturnKeyOrCancelSays) {
    using Mode = Ormlyn_VirtualKeyboard::EKeyboardMode;
    Start();
    struct Case {
        QString given;
        bool multiLine;
        bool cancels;
        QString text;
        bool confirmed;
    };
    for (const Case& c : {Case{"", false, false, "x", true}, Case{"old", false, true, "old", false},
                          Case{"old", true, false, "oldx\n", true}}) {
        // Empty until the listener is called, so a test can tell "not finished" from "finished
        // with an empty text".
        std::optional<std::pair<QString, bool>> result;
        Ormlyn_VirtualKeyboard* keyboard =
            Ormlyn_VirtualKeyboard::ShowOnscreenKeyboard(c.given, Mode::Default, false, c.multiLine);
        Ormlyn_VirtualKeyboard::SetOnFinishListener([&](const QString& text, bool confirmed) {
            result = {text, confirmed};
        });
        RunFrames(2);
        Heard();
        if (c.given.isEmpty()) {
            keyboard->OnBackSpacePressed();
            // Deleting in an empty text says nothing, since no character went.
            EXPECT_EQ(Heard(1), "") << "nothing to delete";
        }
        keyboard->OnLetterKeyPressed("x");
        keyboard->OnReturnPressed();
        if (c.multiLine) {
            EXPECT_FALSE(result) << "a line break";
            keyboard->OnDonePressed();
        } else if (c.cancels) {
            // Return has already ended this keyboard, so the result is cleared before a second one
            // is opened for the cancel.
            EXPECT_TRUE(result);
            result.reset();
        }
        if (c.cancels) {
            keyboard = Ormlyn_VirtualKeyboard::ShowOnscreenKeyboard(c.given, Mode::Default, false, false);
            Ormlyn_VirtualKeyboard::SetOnFinishListener([&](const QString& text, bool confirmed) {
                result = {text, confirmed};
            });
            keyboard->OnLetterKeyPressed("x");
            // The typed "x" must be lost: the listener gets "old" and false.
            keyboard->OnCancelPressed();
        }
        // An assertion, because the following lines read the result and need one to be there.
        ASSERT_TRUE(result) << c.given.toStdString();
        EXPECT_EQ(result->first, c.text);
        EXPECT_EQ(result->second, c.confirmed);
        RunFrames(2);
    }
}

// A direction covers a sector around its axis, and the nearest element inside it wins, even when
// another lies straighter ahead.
TEST_F(ScreenReader, InTwoDimensionsTheNearestElementWithinTheDirectionsSectorIsTaken) {
    Start();
    SceneObject* page = Scene::Create("page", Scene::Root());
    auto* group = page->AddComponent<AccessibleUIGroupRoot>();
    group->m_2DNavigation = true;
    // Item places grow downwards, so "above" lies 100 higher and 60 to the right of "centre"; "steep" lies
    // in no direction's sector, 28 down and 30 across.
    for (const auto& [name, x, y] : {std::tuple{"centre", 200.0, 200.0}, std::tuple{"above", 260.0, 100.0},
                                     std::tuple{"far above", 200.0, 20.0}, std::tuple{"aside", 400.0, 150.0},
                                     std::tuple{"steep", 230.0, 228.0}, std::tuple{"below", 200.0, 300.0}}) {
        SceneObject* label = Scene::Create(name, page);
        label->Item()->setPosition({x, y});
        label->Item()->setSize({10, 10});
        label->AddComponent<AccessibleLabel>()->SetCustomText(name);
    }
    RunFrames(4);
    struct Case {
        ESDirection direction;
        const char* to;
    };
    // Going up, "above" is about 117 away and "far above" 180, so the slanted one is taken.
    // "steep" is nearest of them, about 41 away, yet neither right nor down picks it. Nothing lies
    // to the left, so the focus stays.
    for (const auto& [direction, to] :
         {Case{ESDirection::EUp, "above"}, Case{ESDirection::ERight, "aside"},
          Case{ESDirection::EDown, "below"}, Case{ESDirection::ELeft, "centre"}}) {
        Manager::SelectElement(Scene::Find("centre"));
        Focused();
        Manager::instance->Focus().Navigate2DUIElement(direction);
        EXPECT_EQ(Focused(), to) << static_cast<int>(direction);
    }
}

// With no element after the lost one, the focus falls back to the one before. An element in an
// inactive container cannot be selected, and the refused call leaves the focus alone.
TEST_F(ScreenReader, TheFocusGoesBackWhenTheLastElementGoesAndIgnoresAnInactiveContainer) {
    Start();
    AddPage("one two three");
    SceneObject* hidden = AddPage("far elsewhere");
    hidden->SetActive(false);
    RunFrames(2);
    Manager::SelectElement(Scene::Find("three"));
    Heard();
    EXPECT_FALSE(Manager::SelectElement(Scene::Find("elsewhere")));
    EXPECT_EQ(Focused(), "three");
    Scene::Find("three")->Destroy();
    EXPECT_EQ(Heard(), "two");
    EXPECT_EQ(Focused(), "two");
    // The second argument asks for the reading again although the focus is already there.
    EXPECT_TRUE(Manager::SelectElement(Scene::Find("two"), true));
    EXPECT_EQ(Heard(), "two") << "asked for again once its reading has been heard";
    // Without that argument the call still succeeds, but there is nothing new to say.
    EXPECT_TRUE(Manager::SelectElement(Scene::Find("two")));
    EXPECT_EQ(Heard(), "");
}

// The menu has a higher priority than the page, but it comes while a pop-up is open. It must stay
// unheard until the pop-up has gone, and even then the focus returns to where it was.
TEST_F(ScreenReader, AContainerThatComesUnderAPopUpWaitsAndThenTakesItsPlaceByPriority) {
    Start();
    AddPage("a1 a2");
    Manager::SelectElement(Scene::Find("a2"));
    SceneObject* dialog = AddPage("dialog", true);
    SceneObject* menu = Scene::Create("menu", Scene::Root());
    menu->AddComponent<AccessibleUIGroupRoot>()->m_Priority = 5;
    Scene::Create("m1", menu)->AddComponent<AccessibleLabel>()->SetCustomText("m1");
    RunFrames(4);
    Heard();
    EXPECT_EQ(Focused(), "dialog");
    Manager::instance->Focus().MoveByContainer(1);
    EXPECT_EQ(Focused(), "dialog") << "nothing beside the pop-up";
    EXPECT_FALSE(Heard().contains("m1"));
    // From here on the order of the containers is open to moves again.
    dialog->Destroy();
    RunFrames(1);
    const QString returned = Focused();
    // One container back from a2 is the menu: its priority of 5 puts it before the page, although
    // it was made later.
    Manager::instance->Focus().MoveByContainer(-1);
    const QString before = Focused();
    EXPECT_EQ(returned + " " + before, "a2 m1");
}

// Reads a table with tab-separated columns, one language in each, into a map from key to text.
TEST(ReaderTexts, ALanguageNamedTwiceTakesItsLastColumnAndALineNeedsAKey) {
    // Holds the odd cases together: a language that appears twice in different letter case, a line
    // whose key is only a space, and line ends with a carriage return.
    const QString table =
        "Key\tEnglish\tGerman\tenglish\r\nYes\tYes\tJa\tYep\r\n \tStray\tVerirrt\tStray\r\n";
    EXPECT_EQ(ReaderTexts::ReadColumn(table, "English"), (QHash<QString, QString>{{"Yes", "Yep"}}));
    EXPECT_EQ(ReaderTexts::ReadColumn(table, "German"), (QHash<QString, QString>{{"Yes", "Ja"}}));
    EXPECT_EQ(ReaderTexts::ReadColumn("Key\tEnglish\nYes\tYes\n", "English"),
              (QHash<QString, QString>{{"Yes", "Yes"}}))
        << "line feeds alone";
    EXPECT_EQ(ReaderTexts::ReadColumn("Key\tEnglish\r\n", "English"), (QHash<QString, QString>{}))
        << "a header alone";
    // Falls back to the first language column, so a reader set to a language without a column
    // still has words.
    EXPECT_EQ(ReaderTexts::ReadColumn("Key\tEnglish\tGerman\nYes\tYes\tJa\n", "Klingon"),
              (QHash<QString, QString>{{"Yes", "Yes"}}))
        << "an unknown language reads the first";
}

// The decoder must go by the bytes that are there, whatever the header claims.
TEST(WavFile, LengthsInTheFileAreNotTrusted) {
    // The data length in this header is zero, so the count of 24000 can only come from the size of
    // the array.
    EXPECT_EQ(WAV::Decode(MonoWav(24000))->SampleCount, 24000);
    // Cut off inside the header, the file gives no result.
    EXPECT_FALSE(WAV::Decode(MonoWav(0).left(30)));
    // Read as a signed number, this chunk length is -8, which just cancels the eight bytes of a
    // chunk's own header. A decoder that simply adds it would stand still at the same place for
    // ever.
    EXPECT_FALSE(WAV::Decode(MonoWav(10).replace(16, 4, "\xF8\xFF\xFF\xFF")));
}

// The wave jumps between the two extremes from sample to sample, so its size can be read at any
// index, whatever the sign.
TEST(WavFile, ASynthesisedVoiceIsLoweredBelowFullScaleAndBeginsAndEndsWithoutAClick) {
    WAV voice{
        .ChannelCount = 1, .SampleCount = 2400, .Frequency = 24000, .LeftChannel = {}, .RightChannel = {}};
    for (int index = 0; index < voice.SampleCount; ++index) {
        voice.LeftChannel.push_back(index % 2 == 0 ? 1.0f : -1.0f);
    }
    // At 24000 samples a second, five milliseconds are 120 samples. Index 12 is a tenth of the way
    // into the rise, and index 1200 is the middle, far from both ends.
    voice.Soften(0.5f, 0.005f);
    EXPECT_EQ(voice.LeftChannel.front(), 0);
    EXPECT_EQ(voice.LeftChannel.back(), 0);
    EXPECT_LT(std::abs(voice.LeftChannel[12]), 0.1f) << "it rises over five milliseconds";
    EXPECT_FLOAT_EQ(std::abs(voice.LeftChannel[1200]), 0.5f);
    // The peak is 0.5 by now and the new limit 0.8: the limit only lowers.
    voice.Soften(0.8f, 0.005f);
    EXPECT_FLOAT_EQ(std::abs(voice.LeftChannel[1200]), 0.5f) << "a quiet voice is not raised";
}

TEST(ReaderGestures, ASwipeMustBeLongQuickAndNoMereTwitch) {
    // At least a seventeenth of the screen's height: 94.1 pixels here.
    Display::SetSize({900, 1600});
    // Other tests count on the usual size, so it is put back when this one ends.
    const auto restore = qScopeGuard([] { Display::SetSize({540, 960}); });
    struct Case {
        QVector2D m_Stroke;
        float m_Seconds;
        std::optional<ESDirection> m_Expected;
    };
    // Upward strokes have a positive y. Among the refusals are 200 pixels in 0.05 seconds, which
    // is too sudden, the same stroke in 0.5 seconds, which is too slow, and 80 pixels, which is
    // too short. The stroke of -150 both ways shows that the vertical direction wins a tie.
    for (const Case& each :
         {Case{{200, 0}, 0.1f, ESDirection::ERight}, Case{{-150, -150}, 0.1f, ESDirection::EDown},
          Case{{200, 0}, 0.05f, {}}, Case{{50, 0}, 0.08f, {}}, Case{{200, 0}, 0.5f, {}},
          Case{{80, 0}, 0.1f, {}}, Case{{0, 200}, 0.1f, ESDirection::EUp},
          Case{{-200, 10}, 0.1f, ESDirection::ELeft}}) {
        SwipeDetector detector;
        // A stroke needs three updates: the finger comes down, it moves for the given time, and it
        // is lifted. The first two numbers are the fingers now and those of the frame before, and
        // the swipe is reported on the lift.
        detector.Update({1, 0, {}, 0, 0});
        detector.Update({1, 1, each.m_Stroke, each.m_Seconds, 0});
        const auto swipe = detector.Update({0, 1, each.m_Stroke, 0, 0});
        EXPECT_EQ(swipe ? std::optional(swipe->m_Direction) : std::nullopt, each.m_Expected)
            << each.m_Seconds;
    }
}

// Plays one second of frames for each case and notes when the counter reports. It waits to see
// whether another tap follows, so two close taps give a single 2, while taps 0.4 seconds apart
// give 1 and 1.
TEST(ReaderGestures, TapsCountWhileTheyFollowCloselyAndMoreFingersMakeNoTap) {
    /// A tap starts at its time, and its frames have these numbers of fingers.
    using Tap = std::pair<double, std::vector<int>>;
    struct Case {
        int m_Fingers;
        int m_MostTaps;
        std::vector<Tap> m_Taps;
        std::vector<int> m_Reported;
    };
    constexpr float FRAME = 1.0f / 60;
    // Three frames of two fingers, which is 0.05 seconds.
    const std::vector<int> brief{2, 2, 2};
    // In the fourth case the fingers come one by one up to three and leave again. Two fingers are
    // down on the way, but because a third joined, the counter for two must report nothing.
    for (const Case& each :
         {Case{2, 2, {{0.1, brief}}, {1}}, Case{2, 2, {{0.1, brief}, {0.25, brief}}, {2}},
          Case{2, 2, {{0.1, brief}, {0.5, brief}}, {1, 1}}, Case{2, 2, {{0.1, {1, 2, 3, 3, 2, 1}}}, {}},
          Case{3, 3, {{0.1, {3, 3}}, {0.2, {3, 3}}, {0.3, {3, 3}}}, {3}},
          Case{3, 3, {{0.1, {3, 3}}, {0.2, {3, 3}}}, {2}},
          Case{1, 2, {{0.1, {1, 1}}, {0.25, {1, 1}}}, {2}}}) {
        TapCounter counter(each.m_Fingers, each.m_MostTaps);
        std::vector<int> reported;
        int previous = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const double time = frame * static_cast<double>(FRAME);
            int fingers = 0;
            for (const auto& [start, counts] : each.m_Taps) {
                // The number of the frame within this tap: for a tap that starts at 0.25 seconds,
                // frame 15 is its first. Rounding keeps small errors in the times from dropping or
                // doubling a frame.
                const auto index = std::lround((time - start) / FRAME);
                // Outside the tap, the count found so far is kept, so that one tap does not wipe
                // out another.
                fingers = index >= 0 && index < std::ssize(counts) ? counts[index] : fingers;
            }
            // An answer of 0 means that there is nothing to report yet, so only real counts are
            // collected.
            if (const int taps = counter.Update({fingers, previous, {}, FRAME, time})) {
                reported.push_back(taps);
            }
            // Handed to the next update, which tells fingers coming down or lifting by comparing
            // the two counts.
            previous = fingers;
        }
        EXPECT_EQ(reported, each.m_Reported)
            << each.m_Fingers << " fingers, " << each.m_Taps.size() << " taps";
    }
}

// A scrub is a stroke of two fingers to the right, back to the left and to the right again,
// without lifting them.
TEST(ReaderGestures, OnlyRightLeftRightIsAScrub) {
    const auto scrubs = [](std::initializer_list<float> places) {
        ScrubDetector detector;
        for (const float x : places) {
            detector.Update({2, 2, {x, 0}, 0.1f, 0});
        }
        // An update with no fingers stands for lifting them, and only then is the gesture judged.
        return detector.Update({});
    };
    EXPECT_TRUE(scrubs({100, 200, 100, 200}));
    // The same zigzag, begun to the left, is not accepted.
    EXPECT_FALSE(scrubs({200, 100, 200, 100}));
    // The way back is only 20 long, from 200 to 180, and too short to count as a turn.
    EXPECT_FALSE(scrubs({100, 200, 180, 280}));
    // The last stroke to the right is missing.
    EXPECT_FALSE(scrubs({100, 200, 100}));
}

}  // namespace
