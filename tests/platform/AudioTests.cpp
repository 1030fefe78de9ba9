#include <QDirIterator>
#include <QRegularExpression>

#include "platform/audio/Voice.h"
#include "platform/text/Content.h"
#include "tests/support/SceneTest.h"

class AudioTest : public SceneTest {
protected:
    ~AudioTest() override {
        Audio::StopEverything();
        Audio::SetMuted(false);
        Audio::SetMusicEnabled(true);
        Audio::SetCategoryVolume(Audio::Category::Music, 1);
        Audio::FollowSpeech(false, 1);
    }

    static float Loudness(const QString& name) {
        const auto voice = std::ranges::find(Audio::Voices(), name, &Voice::m_Name);
        return voice == Audio::Voices().end() ? 0 : Audio::Loudness(*voice);
    }
};

TEST_F(AudioTest, AnEffectEndsByItselfAndALoopOnlyWhenStopped) {
    Audio::Play("whoosh");
    Audio::Play("ship_engine_loop");
    EXPECT_TRUE(Audio::IsPlaying("whoosh"));
    RunSeconds(10);
    EXPECT_FALSE(Audio::IsPlaying("whoosh"));
    EXPECT_TRUE(Audio::IsPlaying("ship_engine_loop"));

    Audio::Stop("ship_engine_loop", 1);
    RunSeconds(0.5f);
    Audio::Stop("ship_engine_loop", 1);
    EXPECT_NEAR(Loudness("ship_engine_loop"), 0.5f, 0.05f) << "a second stop must not start the fade anew";
    RunSeconds(0.6f);
    EXPECT_TRUE(Audio::Voices().empty());
}

TEST_F(AudioTest, ASoundThatIsStoppedBeforeItsDelayIsNeverHeard) {
    Audio::Play("mining_laser_01_loop", 1, 0.2f);
    Audio::Stop("mining_laser_01_loop", 1);
    EXPECT_TRUE(Audio::Voices().empty());
}

TEST_F(AudioTest, MusicFadesOverAndFollowsTheSettings) {
    Audio::PlayMusic("01_MainMenu");
    RunSeconds(2);
    Audio::PlayMusic("01_MainMenu");
    EXPECT_EQ(Audio::Voices().size(), 1u);

    Audio::SetCategoryVolume(Audio::Category::Music, 0.5f);
    Audio::PlayMusic("02_SpaceMap");
    RunSeconds(2);
    EXPECT_EQ(Loudness("01_MainMenu"), 0);
    EXPECT_EQ(Loudness("02_SpaceMap"), 0.5f);

    Audio::Play("pop");
    Audio::SetMusicEnabled(false);
    EXPECT_EQ(Loudness("02_SpaceMap"), 0);
    EXPECT_GT(Loudness("pop"), 0);
    Audio::SetMuted(true);
    EXPECT_EQ(Loudness("pop"), 0);
}

TEST_F(AudioTest, MusicGivesWayToSpeechGraduallyAndEffectsDoNot) {
    Audio::PlayMusic("01_MainMenu");
    Audio::Play("mining_laser_01_loop");
    RunSeconds(2);
    Audio::FollowSpeech(true, 0.1f);
    const float easing = Loudness("01_MainMenu");
    EXPECT_LT(easing, 1);
    Audio::FollowSpeech(true, 1);
    EXPECT_LT(Loudness("01_MainMenu"), easing);
    EXPECT_LE(Loudness("01_MainMenu"), 0.35f);
    EXPECT_EQ(Loudness("mining_laser_01_loop"), 1);
    Audio::FollowSpeech(false, 1);
    EXPECT_EQ(Loudness("01_MainMenu"), 1);
}

TEST_F(AudioTest, AnUnknownNameIsAnError) {
    Audio::Play("no_such_sound");
    Audio::PlayMusic("pop");
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(AudioTest, EverySoundThatTheCodePlaysHasASource) {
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
    EXPECT_GT(calls, 0);
}
