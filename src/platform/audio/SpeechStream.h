#pragma once

#include <QtGlobal>
#include <cmath>
#include <deque>
#include <mutex>
#include <numbers>
#include <span>

/// Speech on its way to a sound device, which reads it from a thread of its own while the words are still
/// being made on another. A text that is cut short fades out over a moment instead of stopping, which would
/// click, and its maker is told to give up. Between texts the stream reads as silence, so that the device is
/// never starved and the next text is heard at once.
class SpeechStream {
public:
    /// How long a text takes to fall silent, whether it is cut short or ends, and how long it takes to begin.
    static constexpr float CUT_SECONDS = 0.02f;
    static constexpr float EDGE_SECONDS = 0.005f;
    /// How long a sound takes to fall silent into a pause within the text. Each fade out eases along a half
    /// cosine, so that its last milliseconds are some 35 dB below the sound: a shorter or straight fade from
    /// a loud vowel into the silence before a consonant is still heard as a stop.
    static constexpr float PAUSE_FADE_SECONDS = 0.015f;
    /// Below this share of full scale, what comes before a text's first sound is left out.
    static constexpr float LEADING_SILENCE = 0.002f;
    /// Silent samples in a row within a text are a pause, which each sound fades into and out of: the engine
    /// breaks a sound off so, even where the next begins straight after, quietly, and the break alone is
    /// heard as a stop.
    static constexpr qsizetype PAUSE_SAMPLES = 2;

    /// From full to silent over these samples, along a half cosine: the fade of every voice that is cut
    /// short.
    template <typename Samples>
    static void FadeOut(Samples& samples, qsizetype first, qsizetype length) {
        for (qsizetype index = 0; index < length; ++index) {
            const float along = static_cast<float>(index + 1) / static_cast<float>(length);
            samples[first + index] *= 0.5f * (1 + std::cos(std::numbers::pi_v<float> * along));
        }
    }

    /// Mono samples at this rate.
    explicit SpeechStream(int sampleRate) : m_SampleRate(sampleRate) {}

    /// Fades out the text that is being heard and makes way for a new one, whose number it answers.
    quint64 Begin();
    /// Adds the next samples of that text. False once the text has been replaced: its maker may stop.
    bool Add(quint64 text, std::span<const float> samples);
    /// No more samples of that text will come.
    void End(quint64 text);
    /// Whether samples of that text are still to be made or read.
    bool IsPlaying(quint64 text) const;

    /// Fills these with the next samples, and with silence where there are none yet.
    void Read(std::span<float> samples);
    /// The same, unless the stream is being written to at this moment: then false, and nothing is read.
    bool TryRead(std::span<float> samples);

    int SampleRate() const { return m_SampleRate; }

private:
    qsizetype Samples(float seconds) const;
    void ReadLocked(std::span<float> samples);
    void FadeOutUnread(float seconds, qsizetype before = 0);

    const int m_SampleRate;
    mutable std::mutex m_Mutex;
    std::deque<float> m_Unread;
    quint64 m_Text = 0;
    bool m_IsEnded = true;
    /// How many samples of the present text have been added so far, and since its last pause.
    qsizetype m_Added = 0;
    qsizetype m_SinceSilence = 0;
    qsizetype m_SilentRun = 0;
};
