/*
 * Feeds blocks of constant loudness into a speech stream and reads them back, so that a click, a
 * fade or an untouched stretch shows directly in the numbers. A text gets its number from Begin,
 * takes samples through Add until End or the next Begin, and comes out through Read. Two further
 * tests leave the stream: one checks a table of speaking rates, the other times a speech client
 * against a local socket that stays mute.
 */
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <numbers>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/audio/SpeechStream.h"
#include "platform/services/RenderedSpeech.h"
#include "platform/services/Speech.h"

namespace {

constexpr int RATE = 22050;

std::vector<float> Read(SpeechStream& stream, size_t count) {
    std::vector<float> samples(count);
    stream.Read(samples);
    return samples;
}

/// The largest step between neighbouring samples, which is what clicks.
float LargestStep(const std::vector<float>& samples) {
    float step = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    }
    return step;
}

/// The root mean square.
float Level(std::span<const float> samples) {
    float sum = 0;
    for (const float sample : samples) {
        sum += sample * sample;
    }
    return std::sqrt(sum / static_cast<float>(samples.size()));
}

}  // namespace

TEST(SpeechStreamTest, ATextCutShortFadesOutAndItsMakerIsToldToStop) {
    SpeechStream stream(RATE);
    const quint64 first = stream.Begin();
    const std::vector<float> loud(RATE, 0.5f);
    ASSERT_TRUE(stream.Add(first, loud));
    Read(stream, RATE / 10);

    // Begin retires the first text without an End; the false from Add is how its maker learns of
    // that.
    const quint64 second = stream.Begin();
    EXPECT_FALSE(stream.Add(first, loud)) << "the engine goes on making the old text";
    EXPECT_FALSE(stream.IsPlaying(first));
    const std::vector<float> heard = Read(stream, RATE / 10);
    const auto fade = static_cast<size_t>(SpeechStream::CUT_SECONDS * RATE);
    EXPECT_GT(heard[fade / 2], 0.2f) << "the old text is still heard while it fades";
    EXPECT_EQ(heard[fade], 0) << "and is silent once the fade is over";
    // A cosine-shaped fade from 0.5 to 0 over fade samples is steepest at 0.5 * pi / 2 / fade per
    // sample, and 1.01 leaves one percent for rounding.
    EXPECT_LT(LargestStep(heard), 0.5f * std::numbers::pi_v<float> / 2 / static_cast<float>(fade) * 1.01f);
    EXPECT_EQ(*std::ranges::max_element(std::span(heard).subspan(fade)), 0);
    EXPECT_TRUE(stream.IsPlaying(second)) << "the new text is speaking until it has been made and heard";
}

TEST(SpeechStreamTest, ATextBeginsAtItsFirstSoundAndEndsWithAFade) {
    SpeechStream stream(RATE);
    const quint64 text = stream.Begin();
    std::vector<float> made(RATE / 10, 0.0f);
    // The length given here is the total: 2205 silent samples, then 11025 - 2205 = 8820 samples of
    // sound.
    made.resize(RATE / 2, 0.5f);
    ASSERT_TRUE(stream.Add(text, made));
    stream.End(text);
    EXPECT_FALSE(stream.Add(text, made)) << "an ended text takes no more";

    const std::vector<float> heard = Read(stream, RATE);
    EXPECT_GT(heard[static_cast<size_t>(SpeechStream::EDGE_SECONDS * RATE)], 0.45f)
        << "the silence before the first sound is left out";
    EXPECT_LT(LargestStep(heard), 0.01f) << "it begins and ends without a step";
    // With the leading silence dropped, the sound fills indices 0 to 8819, so 8820 is the first
    // past it.
    EXPECT_EQ(heard[RATE / 2 - RATE / 10], 0) << "nothing is heard after its end";
    EXPECT_FALSE(stream.IsPlaying(text));
}

TEST(SpeechStreamTest, ASoundFadesIntoAndOutOfAPauseWithinTheText) {
    // A pause of 10 ms, and the engine's break from a hiss straight into the next sound, two samples apart.
    for (const int silent : {RATE / 100, 2}) {
        SpeechStream stream(RATE);
        const quint64 text = stream.Begin();
        std::vector<float> made(RATE / 10, 0.5f);
        made.resize(made.size() + static_cast<size_t>(silent), 0.0f);
        made.resize(made.size() + RATE / 10, -0.5f);
        ASSERT_TRUE(stream.Add(text, made));
        const std::vector<float> heard = Read(stream, made.size());
        const auto edge = static_cast<float>(SpeechStream::EDGE_SECONDS * RATE);
        // A straight fade of 0.5 over edge samples moves by 0.5 / edge at each. A pause of two
        // samples is too short to hold it, so the fades must reach into the sound on both sides.
        EXPECT_LT(LargestStep(heard), 0.5f / edge * 1.01f)
            << "the engine's own abrupt breaks are smoothed, " << silent << " silent samples";
        EXPECT_EQ(heard[RATE / 20], 0.5f) << "the sound itself is untouched";
        // A fade that is still loud in its last 2 ms is heard as a stop all the same.
        const std::span<const float> last = std::span(heard).subspan(RATE / 10 - RATE / 500, RATE / 500);
        // Samples 2161 to 2204 still belong to the sound, so the fade has to be nearly done before
        // the pause starts.
        EXPECT_LT(Level(last), 0.5f / 30) << "in its last 2 ms before the pause the sound is 30 dB quieter";
    }
}

TEST(SpeechStreamTest, WhereTheEngineFallsBehindTheGapFadesOutAndIn) {
    SpeechStream stream(RATE);
    const quint64 text = stream.Begin();
    const std::vector<float> loud(RATE / 10, 0.5f);
    ASSERT_TRUE(stream.Add(text, loud));
    // This asks for 2205 samples of sound and 220 more while the text is still open, so the stream
    // runs dry without an End.
    std::vector<float> heard = Read(stream, RATE / 10 + RATE / 100);
    EXPECT_EQ(heard[RATE / 20], 0.5f);
    ASSERT_TRUE(stream.Add(text, loud)) << "the engine catches up";
    std::ranges::copy(Read(stream, RATE / 20), std::back_inserter(heard));
    const auto edge = static_cast<float>(SpeechStream::EDGE_SECONDS * RATE);
    // Both reads are joined in heard, so a step at their seam counts too.
    EXPECT_LT(LargestStep(heard), 0.5f / edge * 1.01f) << "neither the gap nor the sound after it clicks";
    EXPECT_EQ(heard.back(), 0.5f) << "and the sound after it is whole";
}

TEST(SpeechStreamTest, BetweenTextsItReadsAsSilence) {
    SpeechStream stream(RATE);
    const std::vector<float> heard = Read(stream, 100);
    EXPECT_EQ(*std::ranges::max_element(heard), 0);
}

TEST(RenderedSpeechTest, TheEngineKeepsThePaceOfTheSpeechService) {
    // Rates 0.5 and 1 share 80 words; from 1 to 2 each half adds 45, but from 2 to 3 the pace
    // rises by 279, so no single factor fits.
    const std::vector<std::pair<float, int>> cases = {{0.5f, 80}, {1, 80}, {1.5f, 125}, {2, 170}, {3, 449}};
    for (const auto& [rate, wordsPerMinute] : cases) {
        EXPECT_EQ(RenderedSpeech::WordsPerMinute(rate), wordsPerMinute) << "at rate " << rate;
    }
}

TEST(SystemSpeechTest, AServiceThatNeverAnswersHoldsUpNeitherSpeakingNorClosing) {
    // A speech service that takes the connection and never says a word, as one without a sound device can.
    const QTemporaryDir folder;
    const QByteArray path = folder.filePath("speech.sock").toUtf8();
    const int service = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(service, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // No accept follows: the kernel completes the connection from the backlog, and the client then
    // waits for bytes that never come.
    ASSERT_EQ(listen(service, 4), 0);
    // This has to precede StartSystemService, or the client would look for the machine's own
    // speech service.
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + path);

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<Speech> voice = Speech::StartSystemService();
    voice->Speak("Welcome to the colony");
    EXPECT_TRUE(voice->IsSpeaking()) << "the text counts as spoken until it must be over";
    voice->Speak("Play");
    QThread::msleep(200);
    // Closing falls within the measured time, as does the sleep, which leaves 1800 ms for
    // starting, speaking twice and closing.
    voice.reset();
    EXPECT_LT(clock.elapsed(), 2000);
    qunsetenv("SPEECHD_ADDRESS");
    close(service);
}
