#pragma once

#include <deque>

#include "platform/scene/Component.h"

/// Everything that the screen reader says: texts, recordings and pauses, played one at a time. A new entry
/// may cut off the kinds of entry that it names.
class Ormlyn_AudioQueue : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class EAudioType {
        None = 0,
        Pause = 1,
        Element_Text = 2,
        Element_Type = 4,
        Element_Hint = 8,
        App = 16,
        Container_Name = 32,
        Skippable = 64
    };

    /// A mask of EAudioType.
    enum class EInterrupt { None = 0, Elements = 79, All = 127 };

    using Ormlyn_GenericCallback = std::function<void()>;

    struct SAudioEntry {
        QString m_TTS_Text = {};
        /// The name of a sound that is played instead of the text.
        QString m_Audio = {};
        EAudioType m_AudioType = EAudioType::None;
        bool m_IsInterruptible = true;
        float m_PauseDuration = 0;
        /// Called once when the entry ends, for whatever reason.
        Ormlyn_GenericCallback m_CallbackOnDone = {};
    };

    void QueueAudio(SAudioEntry entry, EInterrupt interrupts);
    void QueuePause(float durationInSecs);

    /// Drops everything and silences the voice.
    void Stop();
    void StopAllInterruptibles();
    void InterruptAppAnnouncement();

    bool IsPlaying() const;
    /// Nothing is being said, and nothing waits to be.
    bool IsIdle() const { return !m_ActiveEntry && m_AudioQueue.empty(); }
    bool IsPlayingExceptAppOrSkippable() const;
    bool IsCompletelyEmpty() const { return !m_ActiveEntry && m_AudioQueue.empty(); }

    /// Clamps to 1..100, stores it and answers what was stored.
    int SetSpeechRate(int speechRate);
    int GetSpeechRate() const { return m_SpeechRate; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Begin(SAudioEntry entry);
    void Speak(const QString& text) const;
    void EndActiveEntry();
    void Drop(const std::function<bool(const SAudioEntry&)>& isMeant);

    std::deque<SAudioEntry> m_AudioQueue;
    std::optional<SAudioEntry> m_ActiveEntry;
    float m_PauseTimer = 0;
    int m_SpeechRate = 50;
};
