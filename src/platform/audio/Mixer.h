#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

class SpeechStream;

/// The samples of one rendered sound: 16-bit, interleaved, at the mixer's rate. Whatever holds them, a mapped
/// file or a buffer, lives as long as any copy does.
struct Sound {
    /// Maps a 16-bit PCM WAV file of the mixer's rate, one or two channels. Empty when it cannot.
    static Sound Open(const QString& path);

    qsizetype Frames() const { return m_Channels > 0 ? m_Samples.size() / m_Channels : 0; }
    bool IsEmpty() const { return Frames() == 0; }

    int m_Channels = 0;
    std::span<const qint16> m_Samples;
    std::shared_ptr<const void> m_Owner;
};

/// The game's one mix: effects, music and the voice are added sample by sample, so that each begins in the
/// very buffer after it is asked for, the music gives way at the sample where the voice begins, and whatever
/// sounds together is held below full scale. The game thread tells it what plays; the sound device's thread
/// reads it.
class Mixer {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// The voice is heard this long after the mixer takes it, which is how long the music takes to fall.
    static constexpr float DUCK_SECONDS = 0.04f;
    /// The share of its loudness that music keeps under the voice, for as long as the voice pauses at most,
    /// and how long it takes to come back after that.
    static constexpr float MUSIC_UNDER_SPEECH = 0.3f;
    static constexpr float DUCK_HELD_SECONDS = 2;
    static constexpr float DUCK_RELEASE_SECONDS = 0.8f;
    /// No sample of the mix goes above this; what would is lowered over a couple of milliseconds before it.
    static constexpr float CEILING = 0.89f;
    static constexpr float LIMITER_SECONDS = 0.002f;
    static constexpr float LIMITER_RELEASE_SECONDS = 0.08f;
    /// How long a change of level takes, and the fade of a sound that vanishes without being stopped.
    static constexpr float LEVEL_SECONDS = 0.01f;
    static constexpr float VANISH_SECONDS = 0.02f;

    /// One sound as the game wants it now.
    struct Wanted {
        quint64 m_Id = 0;
        Sound m_Sound;
        /// Its loudness, without its fades, which the mixer runs on its own samples.
        float m_Level = 1;
        bool m_IsMusic = false;
        bool m_Loops = false;
        float m_FadeInSeconds = 0;
        bool m_IsStopping = false;
        float m_FadeOutSeconds = 0;
    };

    Mixer();
    ~Mixer();

    /// What sounds from the next sample on. A sound that is no longer wanted plays to its end when it ran
    /// its course, and fades out quickly when it did not.
    void Update(const std::vector<Wanted>& wanted);
    /// The voice, mixed in at its own rate; none leaves it out.
    void SetSpeech(std::shared_ptr<SpeechStream> speech);

    /// Lowers the whole mix to silence over this long, and keeps it there: for a device that closes, or is
    /// replaced.
    void FadeOutEverything(float seconds);
    /// Brings the whole mix back from silence over this long.
    void FadeInEverything(float seconds);
    /// Whether a fade of everything has brought the mix to silence: mixing more would only let what plays
    /// run on unheard.
    bool IsFadedOut() const;

    /// What is added into the mix, written apart for measuring, each as long as the mix.
    struct Parts {
        /// The music before and after it gives way to the voice.
        std::span<float> m_Track;
        std::span<float> m_Music;
        std::span<float> m_Voice;
    };

    /// The next frames, interleaved, and their parts where asked for.
    void Mix(std::span<float> samples, const Parts& parts = {});

    /// Whether that sound is heard now.
    bool IsPlaying(quint64 id) const;

private:
    struct Playing;
    class Limiter;

    void TakeOrders();
    void Follow(const std::vector<Wanted>& wanted);
    void MixPlayings(std::span<float> effects, std::span<float> music);
    void MixSpeech(std::span<float> samples, std::span<float> music, const Parts& parts);

    std::mutex m_OrdersMutex;
    std::vector<std::vector<Wanted>> m_Orders;
    std::optional<std::shared_ptr<SpeechStream>> m_NewSpeech;
    /// The next fade of everything, in seconds, down where less than zero.
    std::optional<float> m_WholeFadeSeconds;

    mutable std::mutex m_Mutex;
    std::vector<Playing> m_Playings;
    /// Those that have ended here while the game still counts them, as a fade that ran on samples ends
    /// before it does on frames: never started again.
    std::vector<quint64> m_Ended;
    std::shared_ptr<SpeechStream> m_Speech;
    std::unique_ptr<Limiter> m_Limiter;

    /// The voice as taken from its stream, a little ahead of the mix, at its own rate.
    std::deque<float> m_SpeechReserve;
    /// The voice on its way, delayed by DUCK_SECONDS, at the mixer's rate.
    std::vector<float> m_Delay;
    size_t m_DelayAt = 0;
    /// Between the voice's samples, in steps of its rate over the mixer's.
    float m_SpeechBefore = 0;
    float m_SpeechAfter = 0;
    qint64 m_SpeechPhase = 0;
    qint64 m_SinceVoice = std::numeric_limits<qint32>::max();
    float m_Ducking = 1;
    /// How far the whole mix is along its way up from silence, and how far it goes each frame.
    float m_Whole = 1;
    float m_WholeStep = 0;
    std::atomic<bool> m_IsFadedOut = false;
};
