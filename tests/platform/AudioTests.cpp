/*
 * Checks the mixer through its list of voices and their computed loudness, without listening to
 * any output. A test starts and stops sounds by name, lets scene time pass with RunSeconds, and
 * then looks at which voices remain and how loud they are. Audio is static and outlives a test, so
 * the fixture puts its settings back afterwards. Speech is the exception in timing: its effect on
 * music advances by the seconds passed to FollowSpeech.
 */
#include <QDirIterator>
#include <QRegularExpression>
#include <numbers>

#include "platform/audio/Voice.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Content.h"
#include "tests/support/SceneTest.h"

class AudioTest : public SceneTest {
protected:
    ~AudioTest() override {
        Audio::StopEverything();
        Audio::SetMuted(false);
        Audio::SetMusicEnabled(true);
        Audio::SetCategoryVolume(Audio::Category::Music, 1);
        // One step of ten seconds is longer than the pause for which music is held down, so the
        // next test starts with music at full loudness.
        Audio::FollowSpeech(false, 10);
    }

    static bool Has(const QString& name) {
        return std::ranges::find(Audio::Voices(), name, &Voice::m_Name) != Audio::Voices().end();
    }

    // A voice that is gone counts as 0, just like a silent one; use Has where the difference
    // matters. If several voices share the name, the first one answers.
    static float Loudness(const QString& name) {
        const auto voice = std::ranges::find(Audio::Voices(), name, &Voice::m_Name);
        return voice == Audio::Voices().end() ? 0 : Audio::Loudness(*voice);
    }
};

TEST_F(AudioTest, AnEffectEndsByItselfAndALoopOnlyWhenStopped) {
    Audio::Play("whoosh");
    // The gap keeps the two from starting together, since sounds that do are lowered to share one
    // peak.
    RunSeconds(0.1f);
    Audio::Play("ship_engine_loop");
    EXPECT_TRUE(Audio::IsPlaying("whoosh"));
    RunSeconds(10);
    EXPECT_FALSE(Audio::IsPlaying("whoosh"));
    EXPECT_TRUE(Audio::IsPlaying("ship_engine_loop"));

    Audio::Stop("ship_engine_loop", 1);
    RunSeconds(0.5f);
    Audio::Stop("ship_engine_loop", 1);
    // Half of the one-second fade has passed, and the fade follows a sine: sin(0.5 * pi / 2) is
    // about 0.71. A fade begun anew by the second stop would still be near 1.
    EXPECT_NEAR(Loudness("ship_engine_loop"), std::sin(0.25 * std::numbers::pi), 0.05f)
        << "a second stop must not start the fade anew";
    // Now 1.1 s after the first stop, so the voice is gone; counted from the second stop it would
    // have 0.4 s left.
    RunSeconds(0.6f);
    EXPECT_TRUE(Audio::Voices().empty());
}

TEST_F(AudioTest, EveryStopFadesAndNoSoundIsCutOff) {
    Audio::Play("ship_engine_loop");
    RunSeconds(0.1f);
    Audio::Play("whoosh");
    Audio::Stop("ship_engine_loop");
    RunSeconds(0.02f);
    EXPECT_GT(Loudness("ship_engine_loop"), 0.2f) << "a stop without a fade still fades";
    EXPECT_LT(Loudness("ship_engine_loop"), 0.95f);
    RunSeconds(0.1f);
    EXPECT_FALSE(Has("ship_engine_loop"));
    EXPECT_EQ(Loudness("whoosh"), 1) << "another sound plays on to its end";
}

/// A frame may last longer than a press; the sound device still gets the press, once.
TEST_F(AudioTest, ASoundShorterThanAFrameIsStillHandedToTheDevice) {
    // Takes what is still waiting from before, so that the lists below hold this test's sounds
    // alone.
    Audio::HandOver();
    Audio::Play("reader_navigate");
    Audio::Play("ship_engine_loop");
    Audio::Stop("ship_engine_loop");
    RunSeconds(0.2f);
    const auto names = [] {
        QStringList handed;
        for (const Voice& voice : Audio::HandOver()) {
            handed.append(voice.m_Name);
        }
        return handed;
    };
    EXPECT_EQ(names(), QStringList{"reader_navigate"}) << "what was stopped meanwhile is not";
    // The first call took the sound, so a second one finds nothing, and a press is not played
    // twice.
    EXPECT_EQ(names(), QStringList{});
}

TEST_F(AudioTest, EffectsThatStartTogetherPeakNoHigherThanOne) {
    for (const char* name : {"reader_interact", "button_click_01", "window_closing", "reader_popup_close"}) {
        Audio::Play(name);
    }
    Audio::Play("whoosh", 1, 0.5f);
    float peaks = 0;
    for (const Voice& voice : Audio::Voices()) {
        // The whoosh is left out of the sum because its delay of half a second lets it start after
        // the others.
        peaks += voice.m_Name == "whoosh" ? 0 : voice.m_Peak * Audio::Loudness(voice);
    }
    EXPECT_NEAR(peaks, 0.5f, 0.01f);
    RunSeconds(0.6f);
    EXPECT_EQ(Loudness("whoosh"), 1) << "one that starts later keeps its loudness";
}

TEST_F(AudioTest, ASoundThatIsStoppedBeforeItsDelayIsNeverHeard) {
    Audio::Play("mining_laser_01_loop", 1, 0.2f);
    Audio::Stop("mining_laser_01_loop", 1);
    // No time has passed: a voice that has not begun is dropped at once, even though the stop asks
    // for a fade of a second.
    EXPECT_TRUE(Audio::Voices().empty());
}

TEST_F(AudioTest, MusicFadesOverAndFollowsTheSettings) {
    Audio::PlayMusic("01_MainMenu");
    RunSeconds(2);
    Audio::PlayMusic("01_MainMenu");
    // Asking for the track that already plays adds no second voice, so a screen may ask again
    // without a restart.
    EXPECT_EQ(Audio::Voices().size(), 1u);

    Audio::SetCategoryVolume(Audio::Category::Music, 0.5f);
    Audio::PlayMusic("02_SpaceMap");
    RunSeconds(2);
    EXPECT_EQ(Loudness("01_MainMenu"), 0);
    EXPECT_EQ(Loudness("02_SpaceMap"), 0.5f);

    Audio::Play("pop");
    Audio::SetMusicEnabled(false);
    // The settings act on voices that already play, with no frame in between. The pop shows that
    // the music switch leaves effects alone, while muting silences both.
    EXPECT_EQ(Loudness("02_SpaceMap"), 0);
    EXPECT_GT(Loudness("pop"), 0);
    Audio::SetMuted(true);
    EXPECT_EQ(Loudness("pop"), 0);
}

/// The power of the two tracks together, through the whole of a fade from one to the other.
TEST_F(AudioTest, TracksFadeOverWithoutADip) {
    Audio::PlayMusic("01_MainMenu");
    RunSeconds(2);
    Audio::PlayMusic("02_SpaceMap");
    for (int step = 0; step < 6; ++step) {
        // Power goes with the square of loudness. Halfway, two sine fades stand at 0.71 each, and
        // 0.5 + 0.5 = 1; straight fades would give 0.25 + 0.25 = 0.5, heard as a dip.
        const float power = std::pow(Loudness("01_MainMenu"), 2.0f) + std::pow(Loudness("02_SpaceMap"), 2.0f);
        EXPECT_NEAR(power, 1, 0.02f) << "at " << step * 0.25 << " s";
        RunSeconds(0.25f);
    }
}

/// Frames of a sixtieth of a second, as the game's loop calls it.
void FollowSpeechFor(bool isSpeaking, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += 1.0f / 60) {
        Audio::FollowSpeech(isSpeaking, 1.0f / 60);
    }
}

TEST_F(AudioTest, MusicGivesWayToSpeechAtOnceAndUntilThePlayerStopsListening) {
    Audio::PlayMusic("01_MainMenu");
    Audio::Play("mining_laser_01_loop");
    RunSeconds(2);
    FollowSpeechFor(true, 0.1f);
    EXPECT_LE(Loudness("01_MainMenu"), 0.3f) << "down within a tenth of a second of the call to speak";
    EXPECT_EQ(Loudness("mining_laser_01_loop"), 1) << "effects keep their loudness";
    // Each pause is shorter than the two seconds of hold, but together they last four. The hold
    // must therefore count from the latest speech and not add up the pauses.
    for (int sentence = 0; sentence < 4; ++sentence) {
        FollowSpeechFor(false, 1);
        FollowSpeechFor(true, 0.5f);
    }
    EXPECT_LE(Loudness("01_MainMenu"), 0.3f) << "held between the sentences of one who navigates";
    FollowSpeechFor(false, 1.9f);
    EXPECT_LE(Loudness("01_MainMenu"), 0.3f) << "through a pause of up to two seconds";
    // With the 1.9 s before, the silence now lasts 2.9 s, enough for the hold to end and the music
    // to rise fully.
    FollowSpeechFor(false, 1);
    EXPECT_EQ(Loudness("01_MainMenu"), 1) << "and back once the player has stopped";
}

TEST_F(AudioTest, AChimeWaitsForTheOneThatSoundsOrGivesWay) {
    Audio::Play("building_finished");
    Audio::Play("tutorial_done");
    Audio::Play("pop");
    const auto voice = [](const QString& name) {
        // Answers a copy, so its times stay valid when later calls change the list. The name must
        // be among the voices, as the result of the search is used unchecked.
        return *std::ranges::find(Audio::Voices(), name, &Voice::m_Name);
    };
    EXPECT_GE(voice("tutorial_done").m_Start, voice("building_finished").m_End);
    EXPECT_EQ(voice("pop").m_Start, voice("building_finished").m_Start) << "a press never waits";
    Audio::Play("planet_discovered");
    Audio::Play("levelup");
    EXPECT_TRUE(Has("planet_discovered"));
    EXPECT_FALSE(Has("levelup")) << "a chime that would wait too long gives way";
    // Lets the waiting chimes play out, so that the same sound now finds nothing to wait for.
    RunSeconds(10);
    Audio::Play("levelup");
    EXPECT_EQ(voice("levelup").m_Start, FrameClock::UnscaledNow()) << "alone, it plays at once";
}

TEST_F(AudioTest, AnUnknownNameIsAnError) {
    Audio::Play("no_such_sound");
    // This name exists, but as an effect and not as a music track, so it counts as the second
    // error.
    Audio::PlayMusic("pop");
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(AudioTest, EverySoundThatTheCodePlaysHasASource) {
    // The first group tells music from effects, the second holds the name. Only names written as
    // literals directly in the call are found. The raw string needs its own delimiter because the
    // pattern itself contains a parenthesis followed by a quote.
    const QRegularExpression call(R"re(Audio::Play(Music)?\("([^"]+)")re");
    QDirIterator sources(Content::Path("../src"), {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    int calls = 0;
    while (sources.hasNext()) {
        QFile source(sources.next());
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : call.globalMatch(QString::fromUtf8(source.readAll()))) {
            match.captured(1).isEmpty() ? Audio::Play(match.captured(2))
                                        : Audio::PlayMusic(match.captured(2));
            ++calls;
        }
    }
    // Without this, a wrong folder or a pattern that no longer matches would let the test pass
    // with nothing checked.
    EXPECT_GT(calls, 0);
}
