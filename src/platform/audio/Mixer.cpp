#include "platform/audio/Mixer.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "platform/audio/SpeechStream.h"

#ifdef Q_OS_UNIX
#include <sys/mman.h>
#endif

namespace {

constexpr float FULL_SCALE = 32768;
constexpr float SPEECH_RESERVE_SECONDS = 0.03f;
constexpr size_t MOST_ORDERS = 256;

qsizetype Frames(float seconds) {
    return std::max<qsizetype>(1, static_cast<qsizetype>(std::lround(seconds * Mixer::SAMPLE_RATE)));
}

/// From 0 to 1 along a quarter of a sine, so that a track fading in over another keeps their power.
float QuarterSine(float along) {
    return std::sin(std::clamp(along, 0.0f, 1.0f) * std::numbers::pi_v<float> / 2);
}

}  // namespace

Sound Sound::Open(const QString& path) {
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        return {};
    }
    const qint64 size = file->size();
    const uchar* bytes = file->map(0, size);
    if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        return {};
    }
    int channels = 0;
    for (qint64 at = 12; at + 8 <= size;) {
        const auto length = static_cast<qint64>(qFromLittleEndian<quint32>(bytes + at + 4));
        const qint64 body = at + 8;
        if (body + length > size) {
            return {};
        }
        if (std::memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16) {
            const bool isPcm16 = qFromLittleEndian<quint16>(bytes + body) == 1 &&
                                 qFromLittleEndian<quint16>(bytes + body + 14) == 16;
            const bool isOurRate = qFromLittleEndian<quint32>(bytes + body + 4) == Mixer::SAMPLE_RATE;
            channels = isPcm16 && isOurRate ? qFromLittleEndian<quint16>(bytes + body + 2) : 0;
            if (channels < 1 || channels > Mixer::CHANNELS) {
                return {};
            }
        } else if (std::memcmp(bytes + at, "data", 4) == 0 && channels > 0 && body % 2 == 0) {
#ifdef Q_OS_UNIX
            // A long track is read from the disk ahead of the mix, which must never wait for it.
            posix_madvise(const_cast<uchar*>(bytes), static_cast<size_t>(size), POSIX_MADV_WILLNEED);
#endif
            const auto* samples = reinterpret_cast<const qint16*>(bytes + body);
            return {.m_Channels = channels,
                    .m_Samples = {samples, static_cast<size_t>(length / 2 / channels * channels)},
                    .m_Owner = file};
        }
        at = body + length + length % 2;
    }
    return {};
}

/// One sound in the mix, from its first sample to its last.
struct Mixer::Playing {
    Wanted m_Wanted;
    qsizetype m_Frame = 0;
    qsizetype m_Heard = 0;
    float m_Level = 0;
    bool m_IsWanted = true;
    /// Frames left of its fade out, and how many it has; none while it is not fading.
    qsizetype m_FadeLeft = -1;
    qsizetype m_FadeLength = 0;

    void FadeOut(float seconds) {
        if (m_FadeLeft < 0) {
            m_FadeLength = Frames(seconds);
            m_FadeLeft = m_FadeLength;
        }
    }

    bool IsOver() const {
        return m_FadeLeft == 0 || (!m_Wanted.m_Loops && m_Frame >= m_Wanted.m_Sound.Frames());
    }
};

/// Holds the mix below the ceiling. Each sample is heard a couple of milliseconds late, and the gain falls
/// over those milliseconds before a loud one, so that nothing is clipped and the fall is not heard as a
/// click: the gain is the least that any sample of the last moments needs, averaged over as many moments.
class Mixer::Limiter {
public:
    Limiter() : m_Length(Frames(LIMITER_SECONDS)), m_Delay(static_cast<size_t>(m_Length) * CHANNELS) {
        m_Averaged.assign(static_cast<size_t>(m_Length), 1);
        m_Sum = static_cast<double>(m_Length);
        m_Release = 1 - std::exp(-1 / (LIMITER_RELEASE_SECONDS * SAMPLE_RATE));
    }

    void Apply(std::span<float> samples) {
        for (size_t frame = 0; frame + 1 < samples.size(); frame += CHANNELS) {
            const float loudest = std::max(std::abs(samples[frame]), std::abs(samples[frame + 1]));
            const float needed = loudest > CEILING ? CEILING / loudest : 1;
            while (!m_Least.empty() && m_Least.back().second >= needed) {
                m_Least.pop_back();
            }
            m_Least.emplace_back(m_Count, needed);
            while (m_Least.front().first <= m_Count - m_Length) {
                m_Least.pop_front();
            }
            const float least = m_Least.front().second;
            const size_t slot = static_cast<size_t>(m_Count % m_Length);
            m_Sum += least - m_Averaged[slot];
            m_Averaged[slot] = least;
            ++m_Count;
            // Recounted now and then, so that rounding never gathers.
            if (slot == 0) {
                m_Sum = 0;
                for (const float each : m_Averaged) {
                    m_Sum += each;
                }
            }
            const auto averaged = static_cast<float>(m_Sum / static_cast<double>(m_Length));
            m_Gain = averaged < m_Gain ? averaged : m_Gain + (averaged - m_Gain) * m_Release;
            for (int channel = 0; channel < CHANNELS; ++channel) {
                float& delayed = m_Delay[slot * CHANNELS + static_cast<size_t>(channel)];
                const float heard = delayed * m_Gain;
                delayed = samples[frame + static_cast<size_t>(channel)];
                samples[frame + static_cast<size_t>(channel)] = std::clamp(heard, -CEILING, CEILING);
            }
        }
    }

private:
    const qint64 m_Length;
    std::vector<float> m_Delay;
    std::vector<float> m_Averaged;
    std::deque<std::pair<qint64, float>> m_Least;
    double m_Sum = 0;
    qint64 m_Count = 0;
    float m_Gain = 1;
    float m_Release = 0;
};

Mixer::Mixer() : m_Limiter(std::make_unique<Limiter>()), m_Delay(static_cast<size_t>(Frames(DUCK_SECONDS))) {}

Mixer::~Mixer() = default;

/// The game's thread only leaves its orders; the mix takes them when it next runs, and never waits for a
/// thread that a busy machine may have set aside while it held a lock.
void Mixer::Update(const std::vector<Wanted>& wanted) {
    std::vector<Wanted> order = wanted;
    const std::scoped_lock lock(m_OrdersMutex);
    // A mix that has not run for seconds would only hear the newest; the oldest give way.
    if (m_Orders.size() >= MOST_ORDERS) {
        m_Orders.erase(m_Orders.begin());
    }
    m_Orders.push_back(std::move(order));
}

void Mixer::SetSpeech(std::shared_ptr<SpeechStream> speech) {
    const std::scoped_lock lock(m_OrdersMutex);
    m_NewSpeech = std::move(speech);
}

void Mixer::FadeOutEverything(float seconds) {
    const std::scoped_lock lock(m_OrdersMutex);
    m_WholeFadeSeconds = -seconds;
}

void Mixer::FadeInEverything(float seconds) {
    const std::scoped_lock lock(m_OrdersMutex);
    m_WholeFadeSeconds = seconds;
}

bool Mixer::IsFadedOut() const {
    return m_IsFadedOut;
}

void Mixer::TakeOrders() {
    std::vector<std::vector<Wanted>> orders;
    {
        const std::unique_lock lock(m_OrdersMutex, std::try_to_lock);
        if (!lock.owns_lock()) {
            return;
        }
        orders = std::exchange(m_Orders, {});
        if (m_NewSpeech) {
            m_Speech = *std::exchange(m_NewSpeech, std::nullopt);
        }
        if (m_WholeFadeSeconds) {
            const float seconds = *std::exchange(m_WholeFadeSeconds, std::nullopt);
            m_WholeStep = std::copysign(1 / static_cast<float>(Frames(std::abs(seconds))), seconds);
        }
    }
    for (const std::vector<Wanted>& wanted : orders) {
        Follow(wanted);
    }
}

void Mixer::Follow(const std::vector<Wanted>& wanted) {
    for (Playing& playing : m_Playings) {
        playing.m_IsWanted = false;
    }
    for (const Wanted& each : wanted) {
        auto playing =
            std::ranges::find(m_Playings, each.m_Id, [](const Playing& p) { return p.m_Wanted.m_Id; });
        if (playing == m_Playings.end()) {
            if (each.m_Sound.IsEmpty() || each.m_IsStopping ||
                std::ranges::find(m_Ended, each.m_Id) != m_Ended.end()) {
                continue;
            }
            m_Playings.push_back({.m_Wanted = each, .m_Level = each.m_Level});
            playing = std::prev(m_Playings.end());
        }
        playing->m_Wanted.m_Level = each.m_Level;
        playing->m_IsWanted = true;
        if (each.m_IsStopping) {
            playing->FadeOut(each.m_FadeOutSeconds);
        }
    }
    std::erase_if(m_Ended,
                  [&](quint64 id) { return std::ranges::find(wanted, id, &Wanted::m_Id) == wanted.end(); });
    // An effect that ran its course plays on to the end of its ring; a loop that nobody stopped, as when
    // everything ends at once, still fades.
    for (Playing& playing : m_Playings) {
        if (!playing.m_IsWanted && playing.m_Wanted.m_Loops) {
            playing.FadeOut(VANISH_SECONDS);
        }
    }
}

bool Mixer::IsPlaying(quint64 id) const {
    const std::scoped_lock lock(m_Mutex);
    return std::ranges::any_of(m_Playings,
                               [id](const Playing& playing) { return playing.m_Wanted.m_Id == id; });
}

void Mixer::Mix(std::span<float> samples, const Parts& parts) {
    std::ranges::fill(samples, 0.0f);
    std::vector<float> music(samples.size());
    const std::scoped_lock lock(m_Mutex);
    TakeOrders();
    MixPlayings(samples, music);
    MixSpeech(samples, music, parts);
    if (m_WholeStep != 0 || m_Whole < 1) {
        for (size_t at = 0; at < samples.size(); at += CHANNELS) {
            m_Whole = std::clamp(m_Whole + m_WholeStep, 0.0f, 1.0f);
            const float gain = QuarterSine(m_Whole);
            samples[at] *= gain;
            samples[at + 1] *= gain;
        }
        m_IsFadedOut = m_Whole == 0;
        if (m_Whole == 1) {
            m_WholeStep = 0;
        }
    }
    m_Limiter->Apply(samples);
}

void Mixer::MixPlayings(std::span<float> effects, std::span<float> music) {
    const float levelStep = 1 / static_cast<float>(Frames(LEVEL_SECONDS));
    for (Playing& playing : m_Playings) {
        const Wanted& wanted = playing.m_Wanted;
        const std::span<float> into = wanted.m_IsMusic ? music : effects;
        const qsizetype frames = wanted.m_Sound.Frames();
        const int channels = wanted.m_Sound.m_Channels;
        const qsizetype fadeIn = wanted.m_FadeInSeconds > 0 ? Frames(wanted.m_FadeInSeconds) : 0;
        for (size_t at = 0; at + 1 < into.size() && !playing.IsOver(); at += CHANNELS) {
            if (playing.m_Frame >= frames) {
                playing.m_Frame = 0;
            }
            playing.m_Level += std::clamp(wanted.m_Level - playing.m_Level, -levelStep, levelStep);
            float gain = playing.m_Level;
            if (playing.m_Heard < fadeIn) {
                gain *= QuarterSine(static_cast<float>(playing.m_Heard) / static_cast<float>(fadeIn));
            }
            if (playing.m_FadeLeft > 0) {
                --playing.m_FadeLeft;
                gain *= QuarterSine(static_cast<float>(playing.m_FadeLeft) /
                                    static_cast<float>(playing.m_FadeLength));
            }
            const qint16* frame = wanted.m_Sound.m_Samples.data() + playing.m_Frame * channels;
            const float left = static_cast<float>(frame[0]) / FULL_SCALE;
            const float right = channels > 1 ? static_cast<float>(frame[1]) / FULL_SCALE : left;
            into[at] += left * gain;
            into[at + 1] += right * gain;
            ++playing.m_Frame;
            ++playing.m_Heard;
        }
    }
    std::erase_if(m_Playings, [this](const Playing& playing) {
        if (playing.IsOver()) {
            m_Ended.push_back(playing.m_Wanted.m_Id);
        }
        return playing.IsOver();
    });
}

/// The voice comes at its own rate and is delayed on its way by as long as the music takes to fall: the
/// moment its first sample is taken, the music begins to give way, and is down by the time that sample is
/// heard. It stays down through the pauses between texts as long as the voice is held to pause at most.
void Mixer::MixSpeech(std::span<float> samples, std::span<float> music, const Parts& parts) {
    const qsizetype frames = static_cast<qsizetype>(samples.size()) / CHANNELS;
    const qint64 rate = m_Speech ? m_Speech->SampleRate() : SAMPLE_RATE;
    const auto needed = static_cast<size_t>((m_SpeechPhase + frames * rate) / SAMPLE_RATE);
    // The voice is taken ahead, so that a moment in which its maker holds the stream costs nothing: taken
    // 10 ms ahead, the voice still ran out now and then on a busy machine and stopped short with a click.
    if (m_Speech) {
        const auto reserve = static_cast<size_t>(SPEECH_RESERVE_SECONDS * static_cast<float>(rate));
        std::vector<float> more(needed + reserve - std::min(needed + reserve, m_SpeechReserve.size()));
        if (m_Speech->TryRead(more)) {
            m_SpeechReserve.insert(m_SpeechReserve.end(), more.begin(), more.end());
        }
    }
    const size_t available = std::min(needed, m_SpeechReserve.size());
    std::vector<float> taken(m_SpeechReserve.begin(),
                             m_SpeechReserve.begin() + static_cast<std::ptrdiff_t>(available));
    m_SpeechReserve.erase(m_SpeechReserve.begin(),
                          m_SpeechReserve.begin() + static_cast<std::ptrdiff_t>(available));
    const auto delay = static_cast<qint64>(m_Delay.size());
    const qint64 held = delay + Frames(DUCK_HELD_SECONDS);
    const float fall = (1 - MUSIC_UNDER_SPEECH) / static_cast<float>(delay);
    const float rise = (1 - MUSIC_UNDER_SPEECH) / static_cast<float>(Frames(DUCK_RELEASE_SECONDS));
    size_t next = 0;
    for (qsizetype frame = 0; frame < frames; ++frame) {
        const float along = static_cast<float>(m_SpeechPhase) / static_cast<float>(SAMPLE_RATE);
        const float voice = m_SpeechBefore + (m_SpeechAfter - m_SpeechBefore) * along;
        for (m_SpeechPhase += rate; m_SpeechPhase >= SAMPLE_RATE; m_SpeechPhase -= SAMPLE_RATE) {
            m_SpeechBefore = m_SpeechAfter;
            m_SpeechAfter = next < taken.size() ? taken[next++] : 0;
        }
        m_SinceVoice =
            voice != 0 ? 0 : std::min<qint64>(m_SinceVoice + 1, std::numeric_limits<qint32>::max());
        m_Ducking = m_SinceVoice < held ? std::max(MUSIC_UNDER_SPEECH, m_Ducking - fall)
                                        : std::min(1.0f, m_Ducking + rise);
        const float heard = std::exchange(m_Delay[m_DelayAt], voice);
        m_DelayAt = (m_DelayAt + 1) % m_Delay.size();
        for (qsizetype channel = 0; channel < CHANNELS; ++channel) {
            const auto at = static_cast<size_t>(frame * CHANNELS + channel);
            samples[at] += music[at] * m_Ducking + heard;
            if (at < parts.m_Track.size() && at < parts.m_Music.size() && at < parts.m_Voice.size()) {
                parts.m_Track[at] = music[at];
                parts.m_Music[at] = music[at] * m_Ducking;
                parts.m_Voice[at] = heard;
            }
        }
    }
}
