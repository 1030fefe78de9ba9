#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <numbers>

#include "platform/audio/Mixer.h"
#include "platform/audio/SpeechStream.h"

namespace {

constexpr int RATE = Mixer::SAMPLE_RATE;
/// Ten milliseconds, about what the device takes at a time.
constexpr size_t BLOCK = 441 * Mixer::CHANNELS;

/// A tone at this peak, in memory.
Sound Tone(float peak, float seconds) {
    auto samples = std::make_shared<std::vector<qint16>>(static_cast<size_t>(seconds * RATE));
    for (size_t at = 0; at < samples->size(); ++at) {
        (*samples)[at] = static_cast<qint16>(peak * 32767 * std::sin(2 * std::numbers::pi * 440 * at / RATE));
    }
    return {.m_Channels = 1, .m_Samples = *samples, .m_Owner = samples};
}

/// A sound of one level throughout, in memory.
Sound Steady(float level, float seconds, int channels = 2) {
    auto samples = std::make_shared<std::vector<qint16>>(static_cast<size_t>(seconds * RATE) * channels,
                                                         static_cast<qint16>(level * 32767));
    return {.m_Channels = channels, .m_Samples = *samples, .m_Owner = samples};
}

std::vector<float> Mix(Mixer& mixer, size_t samples) {
    std::vector<float> mixed(samples);
    mixer.Mix(mixed);
    return mixed;
}

float Loudest(std::span<const float> samples) {
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

Mixer::Wanted Music(float fadeIn = 0) {
    return {
        .m_Id = 1, .m_Sound = Steady(0.2f, 3), .m_IsMusic = true, .m_Loops = true, .m_FadeInSeconds = fadeIn};
}

/// One mixer plays the music and the voice, another the voice alone: their difference is the music as it is
/// heard under the voice, sample by sample.
struct Ducking {
    Ducking() {
        withMusic.Update({Music()});
        withMusic.SetSpeech(withMusicVoice);
        alone.SetSpeech(aloneVoice);
    }

    /// Both voices begin a text of that many seconds, which ends there.
    void Say(float seconds) {
        const std::vector<float> text(static_cast<size_t>(seconds * 22050), 0.1f);
        for (SpeechStream* stream : {withMusicVoice.get(), aloneVoice.get()}) {
            const quint64 number = stream->Begin();
            stream->Add(number, text);
            stream->End(number);
        }
    }

    /// For each block of a run of that many seconds: the loudest of the music, and whether the voice is
    /// heard.
    std::vector<std::pair<float, bool>> Run(float seconds) {
        std::vector<std::pair<float, bool>> blocks;
        for (float elapsed = 0; elapsed < seconds; elapsed += 0.01f) {
            const std::vector<float> both = Mix(withMusic, BLOCK);
            const std::vector<float> voice = Mix(alone, BLOCK);
            float music = 0;
            bool isHeard = false;
            for (size_t at = 0; at < BLOCK; ++at) {
                music = std::max(music, both[at] - voice[at]);
                isHeard = isHeard || voice[at] != 0;
                // The music must be down already at the voice's very first sample.
                if (voice[at] != 0 && !wasHeard) {
                    firstVoiceMusic = both[at] - voice[at];
                }
                wasHeard = wasHeard || voice[at] != 0;
            }
            blocks.emplace_back(music, isHeard);
        }
        return blocks;
    }

    Mixer withMusic;
    Mixer alone;
    std::shared_ptr<SpeechStream> withMusicVoice = std::make_shared<SpeechStream>(22050);
    std::shared_ptr<SpeechStream> aloneVoice = std::make_shared<SpeechStream>(22050);
    bool wasHeard = false;
    float firstVoiceMusic = -1;
};

}  // namespace

constexpr float LOW_MUSIC = 0.2f * Mixer::MUSIC_UNDER_SPEECH;

TEST(MixerTest, TheMusicIsDownAtTheVoicesFirstSampleAndStaysDownThroughItsPauses) {
    Ducking mix;
    mix.Run(0.5f);
    mix.Say(0.6f);
    mix.Run(0.6f);
    EXPECT_NEAR(mix.firstVoiceMusic, LOW_MUSIC, 0.002f);

    // Texts with pauses of up to two seconds between them, as a player who goes on navigating hears them.
    for (const float pause : {0.5f, 1.9f, 1.2f}) {
        for (const auto& [music, isHeard] : mix.Run(pause)) {
            EXPECT_LE(music, LOW_MUSIC + 0.002f) << "the music rose in a pause of " << pause << " s";
        }
        mix.Say(0.3f);
        mix.Run(0.3f);
    }
    const auto after = mix.Run(3);
    EXPECT_NEAR(after.back().first, 0.2f, 0.002f) << "and back once the voice has stopped";
    EXPECT_LE(after[190].first, LOW_MUSIC + 0.002f);
}

TEST(MixerTest, AnEffectIsHeardInTheNextBufferAndPlaysToItsEnd) {
    Mixer mixer;
    Mix(mixer, BLOCK);
    mixer.Update({{.m_Id = 7, .m_Sound = Steady(0.25f, 0.05f, 1)}});
    const std::vector<float> first = Mix(mixer, BLOCK);
    // The limiter holds every sample a moment, and nothing more.
    EXPECT_NEAR(first[Mixer::CHANNELS * 100], 0.25f, 0.001f);
    EXPECT_EQ(first[0], 0);

    mixer.Update({});
    Mix(mixer, BLOCK);
    EXPECT_TRUE(mixer.IsPlaying(7)) << "the game forgets a press before its ring has ended";
    Mix(mixer, BLOCK * 5);
    EXPECT_FALSE(mixer.IsPlaying(7));
    mixer.Update({{.m_Id = 7, .m_Sound = Steady(0.25f, 0.05f, 1)}});
    Mix(mixer, BLOCK);
    EXPECT_FALSE(mixer.IsPlaying(7)) << "what has ended here never starts again";
}

TEST(MixerTest, AMixThatDoesNotRunKeepsNoMoreThanItsNewestOrders) {
    Mixer mixer;
    for (quint64 id = 1; id <= 100000; ++id) {
        mixer.Update({{.m_Id = id, .m_Sound = Steady(0.01f, 0.01f), .m_Loops = true}});
    }
    Mix(mixer, BLOCK);
    EXPECT_TRUE(mixer.IsPlaying(100000));
    EXPECT_FALSE(mixer.IsPlaying(1)) << "a device that never ran must not hold every frame's orders";
}

TEST(MixerTest, EveryStopFadesAndTheSameSoundHandedTwicePlaysOnce) {
    Mixer mixer;
    const Mixer::Wanted loop{.m_Id = 3, .m_Sound = Steady(0.3f, 1), .m_Loops = true};
    mixer.Update({loop});
    mixer.Update({loop, loop});
    EXPECT_NEAR(Loudest(Mix(mixer, BLOCK)), 0.3f, 0.001f);

    Mixer::Wanted stopping = loop;
    stopping.m_IsStopping = true;
    stopping.m_FadeOutSeconds = 0.1f;
    mixer.Update({stopping});
    const std::vector<float> fading = Mix(mixer, BLOCK * 5);
    EXPECT_NEAR(fading.back(), 0.3f * std::sin(0.52f * std::numbers::pi_v<float> / 2), 0.01f)
        << "half way down its quarter sine";

    // Asked for again the moment after its stop, it sounds again at once, beside the fade of the last.
    Mixer::Wanted again = loop;
    again.m_Id = 5;
    mixer.Update({stopping, again});
    Mix(mixer, BLOCK * 10);
    EXPECT_NEAR(Loudest(Mix(mixer, BLOCK)), 0.3f, 0.001f);
    EXPECT_FALSE(mixer.IsPlaying(3));
    mixer.Update({});
    Mix(mixer, BLOCK * 4);

    // A loop that vanishes without a stop, as when everything ends at once, still fades.
    mixer.Update({{.m_Id = 4, .m_Sound = Steady(0.3f, 1), .m_Loops = true}});
    Mix(mixer, BLOCK);
    mixer.Update({});
    const std::vector<float> vanishing = Mix(mixer, BLOCK * 4);
    EXPECT_GT(vanishing[Mixer::CHANNELS * 300], 0.05f);
    EXPECT_FALSE(mixer.IsPlaying(4));
}

TEST(MixerTest, TheMixNeverReachesFullScaleWhateverSoundsTogether) {
    Mixer mixer;
    std::vector<Mixer::Wanted> loud;
    for (quint64 id = 1; id <= 4; ++id) {
        loud.push_back({.m_Id = id, .m_Sound = Tone(0.6f, 0.2f)});
    }
    mixer.Update({loud[0]});
    const std::vector<float> one = Mix(mixer, BLOCK * 5);
    mixer.Update(loud);
    const std::vector<float> together = Mix(mixer, BLOCK * 10);
    EXPECT_LT(Loudest(together), Mixer::CEILING + 1e-4f);
    EXPECT_GT(Loudest(together), Mixer::CEILING - 0.01f);
    // The gain falls over a couple of milliseconds before the loud moment, smoothly: the largest step is the
    // one where the tones join, as large as it is in the sound itself once lowered to the ceiling (a gain
    // that fell at once would step by the whole of the loud tone).
    float step = 0;
    for (size_t at = Mixer::CHANNELS; at < together.size(); ++at) {
        step = std::max(step, std::abs(together[at] - together[at - Mixer::CHANNELS]));
    }
    const float ownStep = (0.6f * 4 + 0.6f) * std::sin(2 * std::numbers::pi_v<float> * 440 / RATE);
    EXPECT_LT(step, ownStep * Mixer::CEILING / 2.4f * 1.05f);
    EXPECT_NEAR(Loudest(one), 0.6f, 0.001f) << "what stays below is left alone";
}

TEST(MixerTest, MusicFadesInFromSilenceAtItsFirstSample) {
    Mixer mixer;
    mixer.Update({Music(1.5f)});
    const std::vector<float> start = Mix(mixer, BLOCK);
    Mix(mixer, BLOCK * 49);
    const std::vector<float> half = Mix(mixer, BLOCK);
    EXPECT_LT(Loudest(start), 0.2f * 0.02f);
    EXPECT_NEAR(Loudest(half), 0.2f * std::sin(0.5f / 1.5f * std::numbers::pi_v<float> / 2), 0.005f);
}

namespace {

QByteArray Wave(quint16 format, quint16 channels, quint32 rate, quint16 bits, quint32 frames) {
    QByteArray bytes("RIFF....WAVEfmt ");
    const auto add = [&bytes](auto value) {
        const auto little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&little), sizeof(little));
    };
    add(quint32(16));
    add(format);
    add(channels);
    add(rate);
    add(quint32(rate * channels * bits / 8));
    add(quint16(channels * bits / 8));
    add(bits);
    bytes.append("data");
    add(quint32(frames * channels * bits / 8));
    bytes.append(QByteArray(frames * channels * bits / 8, '\x10'));
    return bytes;
}

}  // namespace

TEST(MixerTest, ASoundFileIsMappedOnlyWhenTheMixerCanPlayIt) {
    const QTemporaryDir folder;
    const auto open = [&](const QByteArray& bytes) {
        QFile file(QDir(folder.path()).filePath("sound.wav"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        return Sound::Open(file.fileName());
    };
    EXPECT_EQ(open(Wave(1, 2, RATE, 16, 100)).Frames(), 100);
    EXPECT_EQ(open(Wave(1, 1, RATE, 16, 100)).m_Channels, 1);
    const QByteArray whole = Wave(1, 1, RATE, 16, 100);
    for (const auto& [bytes, what] :
         std::vector<std::pair<QByteArray, const char*>>{{Wave(1, 2, 22050, 16, 100), "another rate"},
                                                         {Wave(3, 2, RATE, 32, 100), "floating point"},
                                                         {Wave(1, 6, RATE, 16, 100), "six channels"},
                                                         {whole.left(60), "cut short"},
                                                         {whole.left(20), "no more than a header"},
                                                         {QByteArray("not a sound at all"), "not a sound"}}) {
        EXPECT_TRUE(open(bytes).IsEmpty()) << what;
    }
    EXPECT_TRUE(Sound::Open(QDir(folder.path()).filePath("missing.wav")).IsEmpty());
}

// A device that is replaced by another: the whole mix fades to silence, stays there for as long as the old
// device plays out, and comes back in the new one from where it faded, with no step on the way.
TEST(MixerTest, EverythingFadesOutAndBackInWithoutAStep) {
    constexpr float LEVEL = 0.3f;
    constexpr float FADE_SECONDS = 0.005f;
    Mixer mixer;
    mixer.Update({{.m_Id = 1, .m_Sound = Steady(LEVEL, 1), .m_Loops = true}});
    std::vector<float> heard = Mix(mixer, BLOCK);
    mixer.FadeOutEverything(FADE_SECONDS);
    const std::vector<float> fading = Mix(mixer, BLOCK);
    EXPECT_TRUE(mixer.IsFadedOut());
    EXPECT_EQ(Loudest(std::span(fading).last(BLOCK / 4)), 0);
    EXPECT_EQ(Loudest(Mix(mixer, BLOCK)), 0) << "the mix stays silent until it is brought back";
    mixer.FadeInEverything(FADE_SECONDS);
    const std::vector<float> back = Mix(mixer, BLOCK);
    EXPECT_FALSE(mixer.IsFadedOut());
    EXPECT_NEAR(back.back(), LEVEL, 0.001f);

    heard.insert(heard.end(), fading.begin(), fading.end());
    heard.insert(heard.end(), back.begin(), back.end());
    const float smallestStep = LEVEL * std::numbers::pi_v<float> / 2 / (FADE_SECONDS * RATE);
    // The sound itself starts at once, after the limiter's moment.
    for (size_t at = BLOCK; at < heard.size(); ++at) {
        ASSERT_LE(std::abs(heard[at] - heard[at - Mixer::CHANNELS]), 1.5f * smallestStep)
            << "at sample " << at;
    }
}
