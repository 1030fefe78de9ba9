#include "platform/audio/SpeechStream.h"

#include <algorithm>
#include <cmath>

qsizetype SpeechStream::Samples(float seconds) const {
    return static_cast<qsizetype>(seconds * static_cast<float>(m_SampleRate));
}

/// Whatever the device has taken already plays on; the fade begins with the next sample it reads.
quint64 SpeechStream::Begin() {
    const std::scoped_lock lock(m_Mutex);
    m_Unread.resize(std::min(Samples(CUT_SECONDS), static_cast<qsizetype>(m_Unread.size())));
    FadeOutUnread(CUT_SECONDS);
    m_IsEnded = false;
    m_Added = 0;
    m_SinceSilence = 0;
    m_SilentRun = 0;
    return ++m_Text;
}

/// Over the last samples still to be read that come before `before` more of them, as many as the fade is
/// long.
void SpeechStream::FadeOutUnread(float seconds, qsizetype before) {
    const auto end = static_cast<qsizetype>(m_Unread.size()) - before;
    const qsizetype length = std::min(Samples(seconds), std::max<qsizetype>(end, 0));
    FadeOut(m_Unread, end - length, length);
}

bool SpeechStream::Add(quint64 text, std::span<const float> samples) {
    const std::scoped_lock lock(m_Mutex);
    if (text != m_Text || m_IsEnded) {
        return false;
    }
    const qsizetype edge = Samples(EDGE_SECONDS);
    const qsizetype pause = PAUSE_SAMPLES;
    for (const float sample : samples) {
        // The silence that the engine begins each text with would only delay it.
        if (m_Added == 0 && std::abs(sample) < LEADING_SILENCE) {
            continue;
        }
        ++m_Added;
        // The engine breaks off a sound into a pause and starts one out of it without any fade: that clicks.
        if (sample == 0) {
            if (++m_SilentRun == pause) {
                FadeOutUnread(PAUSE_FADE_SECONDS, pause - 1);
            }
            m_Unread.push_back(0);
            continue;
        }
        if (m_SilentRun >= pause) {
            m_SinceSilence = 0;
        }
        m_SilentRun = 0;
        const float fadeIn =
            m_SinceSilence < edge ? static_cast<float>(m_SinceSilence) / static_cast<float>(edge) : 1;
        ++m_SinceSilence;
        m_Unread.push_back(sample * fadeIn);
    }
    return true;
}

void SpeechStream::End(quint64 text) {
    const std::scoped_lock lock(m_Mutex);
    if (text == m_Text && !m_IsEnded) {
        FadeOutUnread(CUT_SECONDS);
        m_IsEnded = true;
    }
}

bool SpeechStream::IsPlaying(quint64 text) const {
    const std::scoped_lock lock(m_Mutex);
    return text == m_Text && (!m_IsEnded || !m_Unread.empty());
}

void SpeechStream::Read(std::span<float> samples) {
    const std::scoped_lock lock(m_Mutex);
    ReadLocked(samples);
}

bool SpeechStream::TryRead(std::span<float> samples) {
    const std::unique_lock lock(m_Mutex, std::try_to_lock);
    if (lock.owns_lock()) {
        ReadLocked(samples);
    }
    return lock.owns_lock();
}

void SpeechStream::ReadLocked(std::span<float> samples) {
    const size_t heard = std::min(samples.size(), m_Unread.size());
    std::copy_n(m_Unread.begin(), heard, samples.begin());
    // The engine fell behind in the middle of a text, as on a busy machine: what is handed ends in a fade, so
    // that the gap does not click, and the sound that comes next fades in. Before the text's first sound,
    // what is left is the last text's fade.
    if (!m_IsEnded && m_Added > 0 && heard == m_Unread.size()) {
        const auto length = std::min(static_cast<qsizetype>(heard), Samples(PAUSE_FADE_SECONDS));
        FadeOut(samples, static_cast<qsizetype>(heard) - length, length);
        m_SinceSilence = 0;
    }
    m_Unread.erase(m_Unread.begin(), m_Unread.begin() + static_cast<std::ptrdiff_t>(heard));
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(heard), samples.end(), 0.0f);
}
