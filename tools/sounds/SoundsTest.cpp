// The timing of presses, on recordings made here with keys and presses at known moments.

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>

#include "Follow.h"
#include "Sender.h"

namespace {

constexpr double RATE = Clip::SAMPLE_RATE;
constexpr double TOLERANCE_SECONDS = 0.0015;

size_t At(double seconds) {
    return size_t(std::lround(seconds * RATE));
}

Clip Silence(double seconds, int channels = 2) {
    return {channels, std::vector<float>(At(seconds) * channels)};
}

/// Adds `sound` into `clip` from `seconds` on, in every channel of the clip.
void Add(Clip& clip, const Clip& sound, double seconds, float gain = 1) {
    const size_t first = At(seconds);
    const size_t frames = sound.samples.size() / sound.channels;
    for (size_t frame = 0; frame < frames && first + frame < clip.samples.size() / clip.channels; ++frame)
        for (int channel = 0; channel < clip.channels; ++channel)
            clip.samples[(first + frame) * clip.channels + channel] +=
                gain * sound.samples[frame * sound.channels + channel % sound.channels];
}

/// A tone that dies away, as an effect does.
Clip Ping(double hertz, double seconds, double decay) {
    Clip clip = Silence(seconds, 1);
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        const double time = double(i) / RATE;
        clip.samples[i] =
            float(0.3 * std::exp(-decay * time) * std::sin(2 * std::numbers::pi * hertz * time));
    }
    return clip;
}

/// The short high tone that goes out with each key, above every sound of the game: the sender's own.
Clip Mark() {
    return KeyMark();
}

/// Music whose loudness changes every 50 ms, never in a pattern, so that two recordings of it line up in one
/// place only.
Clip Music(double seconds) {
    Clip clip = Silence(seconds);
    unsigned seed = 7;
    float level = 0;
    for (size_t frame = 0; frame < clip.samples.size() / 2; ++frame) {
        if (frame % At(0.05) == 0) {
            seed = seed * 1103515245 + 12345;
            level = 0.02F + 0.08F * float((seed >> 16) % 1000) / 1000;
        }
        const double time = double(frame) / RATE;
        const auto sample = float(level * (std::sin(2 * std::numbers::pi * 220 * time) +
                                           0.5 * std::sin(2 * std::numbers::pi * 331 * time)));
        clip.samples[2 * frame] = clip.samples[2 * frame + 1] = sample;
    }
    return clip;
}

/// Keys in the time of the game's mix, each with how long after it its press begins; none where it has none.
struct Key {
    double at;
    std::optional<double> delay;
};
const std::vector<Key> KEYS{{0.6, 0.003}, {1.3, 0.018}, {2.0, 0.061}, {2.7, std::nullopt}, {3.4, 0.140}};
constexpr double LENGTH_SECONDS = 4.2;

/// Each key where its mark is in the recording, and its press `held` after the delay that it was played with.
template <typename Heard>
void ExpectHeardAsPlayed(const std::vector<Press>& presses, Heard heardAt, double held) {
    ASSERT_EQ(presses.size(), KEYS.size());
    for (size_t i = 0; i < KEYS.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "the key at " << KEYS[i].at << " s");
        EXPECT_NEAR(presses[i].key, heardAt(KEYS[i].at), TOLERANCE_SECONDS);
        ASSERT_EQ(presses[i].delay.has_value(), KEYS[i].delay.has_value());
        if (KEYS[i].delay) {
            EXPECT_NEAR(*presses[i].delay, *KEYS[i].delay + held, TOLERANCE_SECONDS);
        }
    }
}

TEST(Presses, AreFittedAfterTheirMarksAgainstTheSoundsThatAKeyMayPlay) {
    const Clip press = Ping(1200, 0.06, 60);
    const Clip other = Ping(500, 0.2, 15);
    Clip heard = Music(LENGTH_SECONDS);
    for (const Key& key : KEYS) {
        Add(heard, Mark(), key.at);
        // Each comes while another sound still rings, which the fit must see past.
        Add(heard, other, key.at - 0.1, 0.5F);
        if (key.delay) {
            Add(heard, press, key.at + *key.delay, 0.7F);
        }
    }
    const std::vector<Press> presses = FitPresses(heard, {{"other", other}, {"press", press}});
    ExpectHeardAsPlayed(
        presses, [](double at) { return at; }, 0);
    for (const Press& each : presses) {
        if (each.delay) {
            EXPECT_TRUE(each.how.startsWith("press")) << each.how.toStdString();
        }
    }
}

/// The game's own recording holds the mix 2 ms behind its parts, as its limiter does, and the recording of
/// play hears the mix a while later, and quieter, with the marks of the keys in it; halfway through the
/// device runs dry for a moment, and what comes after it is heard that much later again.
TEST(Presses, AreFoundInTheGamesOwnMixLinedUpWithTheRecordingOfPlay) {
    constexpr double LIMITER_SECONDS = 0.002, DRY_AT_SECONDS = 1.65, DRY_SECONDS = 0.03;
    const Clip music = Music(LENGTH_SECONDS);
    Clip voice = Silence(LENGTH_SECONDS);
    Add(voice, Ping(300, 0.5, 2), 0.9);
    Add(voice, Ping(280, 0.5, 2), 3.0);
    Clip effects = Silence(LENGTH_SECONDS);
    for (const Key& key : KEYS) {
        // Each comes while a longer one, as a window's, still rings.
        Add(effects, Ping(500, 0.4, 8), key.at - 0.1, 0.5F);
        if (key.delay) {
            Add(effects, Ping(1500, 0.03, 150), key.at + *key.delay);
        }
    }
    Clip mix = Silence(LENGTH_SECONDS);
    Add(mix, music, LIMITER_SECONDS);
    Add(mix, voice, LIMITER_SECONDS);
    Add(mix, effects, LIMITER_SECONDS);
    Clip before = mix, after = mix;
    before.samples.resize(At(DRY_AT_SECONDS) * 2);
    after.samples.erase(after.samples.begin(), after.samples.begin() + std::ptrdiff_t(before.samples.size()));

    for (const double lag : {0.04, 0.31}) {
        SCOPED_TRACE(testing::Message() << "heard " << lag << " s after the mix");
        const auto heardAt = [lag](double at) { return at + lag + (at >= DRY_AT_SECONDS ? DRY_SECONDS : 0); };
        Clip heard = Silence(LENGTH_SECONDS + lag + DRY_SECONDS);
        Add(heard, before, heardAt(0), 0.8F);
        Add(heard, after, heardAt(DRY_AT_SECONDS), 0.8F);
        for (const Key& key : KEYS) {
            Add(heard, Mark(), heardAt(key.at));
        }
        // The limiter's moment is heard too.
        ExpectHeardAsPlayed(FindPresses(heard, mix, music, voice), heardAt, LIMITER_SECONDS);
    }
}

/// A sound stream that holds `ahead` seconds and plays on without a gap, whose every sample is recorded: the
/// sample at frame F is heard at F / RATE seconds on its clock.
class StreamedRun : public RunTarget {
public:
    explicit StreamedRun(double ahead) : m_Ahead(size_t(ahead * RATE)) {}

    void Down(const Sent& sent) override { m_Answered.push_back({sent, m_Time, true}); }
    void Up(const Sent& sent) override { m_Answered.push_back({sent, m_Time, false}); }
    void Play(std::span<const float> frames) override {
        m_Heard.samples.insert(m_Heard.samples.end(), frames.begin(), frames.end());
        const size_t written = m_Heard.samples.size() / 2;
        m_Time = std::max(m_Time, double(written - std::min(written, m_Ahead)) / RATE);
    }
    double Latency() override { return double(m_Heard.samples.size() / 2) / RATE - m_Time; }
    double Now() override { return m_Time; }

    struct Event {
        Sent sent;
        double at;
        bool isDown;
    };
    std::vector<Event> m_Answered;
    Clip m_Heard{2, {}};

private:
    const size_t m_Ahead;
    double m_Time = 0;
};

/// The game answers each key as it goes down and each tap as it lifts, a known while later; the recording's
/// marks time it, however far ahead the marks' stream holds.
TEST(Presses, AreTimedFromTheMomentTheSenderLetsEachKeyAndTapGo) {
    const std::vector<Sent> run = PlanRun({"Down", "tap:200,300", "Tab"}, 9, 3, 300, 450, 700, 60);
    const Clip press = Ping(1200, 0.06, 60);
    constexpr double ANSWERED_AFTER = 0.012;
    for (const double ahead : {0.004, 0.03}) {
        SCOPED_TRACE(testing::Message() << "the marks' stream " << ahead << " s ahead");
        StreamedRun stream(ahead);
        SendRun(run, stream);
        ASSERT_EQ(stream.m_Answered.size(), 2 * run.size());
        Clip heard = stream.m_Heard;
        heard.samples.resize(heard.samples.size() + At(0.5) * 2);
        Add(heard, Music(double(heard.samples.size() / 2) / RATE), 0);
        for (const auto& [sent, at, isDown] : stream.m_Answered) {
            if (isDown != sent.IsTap()) {
                Add(heard, press, at + ANSWERED_AFTER, 0.5F);
            }
        }
        const std::vector<Press> presses = FitPresses(heard, {{"press", press}});
        ASSERT_EQ(presses.size(), run.size());
        for (const Press& each : presses) {
            ASSERT_TRUE(each.delay);
            // The sender goes a millisecond of its stream at a time.
            EXPECT_NEAR(*each.delay, ANSWERED_AFTER, TOLERANCE_SECONDS + 0.001)
                << "the key at " << each.key << " s";
        }
        // A finger is held down as long as a key is before it lifts.
        for (const auto& [sent, at, isDown] : stream.m_Answered) {
            if (sent.IsTap() && !isDown) {
                const auto down = std::ranges::find_if(stream.m_Answered, [&](const StreamedRun::Event& e) {
                    return e.isDown && e.sent.what == sent.what && e.sent.downMs == sent.downMs;
                });
                ASSERT_NE(down, stream.m_Answered.end());
                EXPECT_GE(at - down->at, 0.059);
            }
        }
    }
}

}  // namespace
