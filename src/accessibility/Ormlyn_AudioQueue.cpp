/*
 * Plays sounds, spoken texts and pauses one after another. QueueAudio first drops what the new
 * entry may interrupt and then appends it; OnFrame ends the active entry once it has finished and
 * begins the next. The active entry is held apart from the waiting ones, and whoever removes
 * entries has to deal with both, as Drop does. A callback runs when its entry ends, whether it was
 * played out, cut off or dropped while waiting.
 */
#include "accessibility/Ormlyn_AudioQueue.h"

#include "accessibility/speech/Google_TTS.h"
#include "platform/audio/Audio.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/services/Speech.h"

namespace {

constexpr const char* RATE_KEY = "Accessibility_Speech_Rate";

int ClampRate(int rate) {
    return std::clamp(rate, 1, 100);
}

}  // namespace

void Ormlyn_AudioQueue::OnCreate() {
    m_SpeechRate = ClampRate(KeyValueStore::GetInt(RATE_KEY, m_SpeechRate));
    // A voice that is already there is kept; this one is added only where there is none.
    if (Google_TTS::IsConfigured() && !Ormlyn_CustomTTS::Instance) {
        Object()->AddComponent<Google_TTS>();
    }
}

void Ormlyn_AudioQueue::OnDestroy() {
    Stop();
}

void Ormlyn_AudioQueue::QueueAudio(SAudioEntry entry, EInterrupt interrupts) {
    // The type of an entry is tested as a bit of the mask. This comes before the append, so an
    // entry cannot drop itself, and it happens even if the new entry is empty and is then
    // discarded.
    Drop([interrupts](const SAudioEntry& other) {
        return other.m_IsInterruptible &&
               (static_cast<int>(other.m_AudioType) & static_cast<int>(interrupts)) != 0;
    });
    const bool hasContent =
        entry.m_AudioType == EAudioType::Pause || !entry.m_Audio.isEmpty() || !entry.m_TTS_Text.isEmpty();
    if (hasContent && entry.m_AudioType != EAudioType::None) {
        m_AudioQueue.push_back(std::move(entry));
    }
}

void Ormlyn_AudioQueue::QueuePause(float durationInSecs) {
    QueueAudio({.m_AudioType = EAudioType::Pause, .m_PauseDuration = durationInSecs}, EInterrupt::None);
}

void Ormlyn_AudioQueue::Stop() {
    // Ending an entry does not silence the device's voice, so it is given an empty text here.
    // Entries that cannot be interrupted go as well.
    Speech::Voice().Speak({});
    Drop([](const SAudioEntry&) { return true; });
}

/// Unlike an interruption, no new entry follows to replace the voice's words, so they are silenced.
void Ormlyn_AudioQueue::StopAllInterruptibles() {
    if (m_ActiveEntry && m_ActiveEntry->m_IsInterruptible && !m_ActiveEntry->m_TTS_Text.isEmpty()) {
        Speech::Voice().Speak({});
    }
    Drop([](const SAudioEntry& entry) { return entry.m_IsInterruptible; });
}

void Ormlyn_AudioQueue::InterruptAppAnnouncement() {
    // Touches only the active entry; announcements still waiting stay in the queue.
    if (m_ActiveEntry && m_ActiveEntry->m_AudioType == EAudioType::App && m_ActiveEntry->m_IsInterruptible) {
        EndActiveEntry();
    }
}

bool Ormlyn_AudioQueue::IsPlaying() const {
    // A pause makes no sound, so only m_PauseTimer holds it in OnFrame.
    if (!m_ActiveEntry || m_ActiveEntry->m_AudioType == EAudioType::Pause) {
        return false;
    }
    if (!m_ActiveEntry->m_Audio.isEmpty()) {
        return Audio::IsPlaying(m_ActiveEntry->m_Audio);
    }
    return Ormlyn_CustomTTS::Instance ? Ormlyn_CustomTTS::Instance->IsCurrentlySpeaking()
                                      : Speech::Voice().IsSpeaking();
}

bool Ormlyn_AudioQueue::IsPlayingExceptAppOrSkippable() const {
    return IsPlaying() && m_ActiveEntry->m_AudioType != EAudioType::App &&
           m_ActiveEntry->m_AudioType != EAudioType::Skippable;
}

int Ormlyn_AudioQueue::SetSpeechRate(int speechRate) {
    m_SpeechRate = ClampRate(speechRate);
    KeyValueStore::SetInt(RATE_KEY, m_SpeechRate);
    KeyValueStore::Flush();
    return m_SpeechRate;
}

void Ormlyn_AudioQueue::OnFrame() {
    // Counts in unscaled time. A pause of 0.5 seconds at 0.25 seconds a frame stands at 0.25 and
    // then at 0, where it ends, and the next entry begins in that same frame.
    m_PauseTimer -= FrameClock::UnscaledDelta();
    if (m_ActiveEntry && m_PauseTimer <= 0 && !IsPlaying()) {
        EndActiveEntry();
    }
    if (!m_ActiveEntry && !m_AudioQueue.empty()) {
        SAudioEntry next = std::move(m_AudioQueue.front());
        m_AudioQueue.pop_front();
        Begin(std::move(next));
    }
}

void Ormlyn_AudioQueue::Begin(SAudioEntry entry) {
    m_PauseTimer = entry.m_PauseDuration;
    // If an entry has both a sound and a text, only the sound is played.
    if (!entry.m_Audio.isEmpty()) {
        Audio::Play(entry.m_Audio);
    } else if (!entry.m_TTS_Text.isEmpty()) {
        Speak(entry.m_TTS_Text);
    }
    m_ActiveEntry = std::move(entry);
}

void Ormlyn_AudioQueue::Speak(const QString& text) const {
    // The rate of 1 to 100 becomes 51 to 150. A rate of 50 gives 100, which is 1.0 for a custom
    // voice and 2.0 for the device's.
    const auto rate = static_cast<float>(m_SpeechRate + 50);
    if (Ormlyn_CustomTTS::Instance) {
        Ormlyn_CustomTTS::Instance->SpeakText(text, rate / 100);
    } else {
        Speech::Voice().SetSpeakingRate(rate / 50);
        Speech::Voice().Speak(text);
    }
}

/// The device's voice is not silenced here; the next text replaces what it is saying.
void Ormlyn_AudioQueue::EndActiveEntry() {
    // There must be an active entry. It is cleared before the callback runs, so a callback that
    // stops the queue does not end the same entry twice.
    const SAudioEntry entry = *std::exchange(m_ActiveEntry, std::nullopt);
    if (!entry.m_Audio.isEmpty()) {
        Audio::Stop(entry.m_Audio);
    }
    if (Ormlyn_CustomTTS::Instance) {
        Ormlyn_CustomTTS::Instance->StopSpeaking();
    }
    if (entry.m_CallbackOnDone) {
        entry.m_CallbackOnDone();
    }
}

void Ormlyn_AudioQueue::Drop(const std::function<bool(const SAudioEntry&)>& isMeant) {
    // Moves the entries that stay to the front, with both groups kept in order. The dropped ones
    // are copied and erased before any callback runs, so what a callback queues is not dropped
    // with them.
    const auto firstDropped = std::ranges::stable_partition(m_AudioQueue, std::not_fn(isMeant)).begin();
    const std::vector<SAudioEntry> dropped(firstDropped, m_AudioQueue.end());
    m_AudioQueue.erase(firstDropped, m_AudioQueue.end());
    if (m_ActiveEntry && isMeant(*m_ActiveEntry)) {
        EndActiveEntry();
    }
    for (const SAudioEntry& entry : dropped) {
        if (entry.m_CallbackOnDone) {
            entry.m_CallbackOnDone();
        }
    }
}
