#include "platform/audio/SpeechStream.h"

#include <algorithm>

qsizetype SpeechStream::Samples(float seconds) const {
    return static_cast<qsizetype>(seconds * static_cast<float>(m_SampleRate));
}

/// Whatever the device has taken already plays on; the fade begins with the next sample it reads.
quint64 SpeechStream::Begin() {
    const std::scoped_lock lock(m_Mutex);
    m_Unread.resize(std::min(Samples(CUT_SECONDS), static_cast<qsizetype>(m_Unread.size())));
    FadeOutUnread();
    m_IsEnded = false;
    m_Added = 0;
    return ++m_Text;
}

/// Over the last samples still to be read, as many as the fade is long.
void SpeechStream::FadeOutUnread() {
    const qsizetype length = std::min(Samples(CUT_SECONDS), static_cast<qsizetype>(m_Unread.size()));
    for (qsizetype index = 0; index < length; ++index) {
        m_Unread[m_Unread.size() - length + index] *=
            1 - static_cast<float>(index + 1) / static_cast<float>(length);
    }
}

bool SpeechStream::Add(quint64 text, std::span<const float> samples) {
    const std::scoped_lock lock(m_Mutex);
    if (text != m_Text || m_IsEnded) {
        return false;
    }
    const qsizetype edge = Samples(EDGE_SECONDS);
    for (const float sample : samples) {
        // The silence that the engine begins each text with would only delay it.
        if (m_Added == 0 && std::abs(sample) < LEADING_SILENCE) {
            continue;
        }
        const float fadeIn = m_Added < edge ? static_cast<float>(m_Added) / static_cast<float>(edge) : 1;
        m_Unread.push_back(sample * fadeIn);
        ++m_Added;
    }
    return true;
}

void SpeechStream::End(quint64 text) {
    const std::scoped_lock lock(m_Mutex);
    if (text == m_Text && !m_IsEnded) {
        FadeOutUnread();
        m_IsEnded = true;
    }
}

bool SpeechStream::IsPlaying(quint64 text) const {
    const std::scoped_lock lock(m_Mutex);
    return text == m_Text && (!m_IsEnded || !m_Unread.empty());
}

void SpeechStream::Read(std::span<float> samples) {
    const std::scoped_lock lock(m_Mutex);
    const size_t heard = std::min(samples.size(), m_Unread.size());
    std::copy_n(m_Unread.begin(), heard, samples.begin());
    m_Unread.erase(m_Unread.begin(), m_Unread.begin() + static_cast<std::ptrdiff_t>(heard));
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(heard), samples.end(), 0.0f);
}
