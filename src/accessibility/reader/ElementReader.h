#pragma once

#include <QPointer>
#include <memory>
#include <set>
#include <vector>

#include "accessibility/Ormlyn_AudioQueue.h"
#include "accessibility/Ormlyn_BaseElement.h"

class AccessibleUIGroupRoot;
class Ormlyn_AccessibilityManager;
class Ormlyn_BaseElement;

/// Puts what there is to say about an element into the audio queue: its text, state, value, type and hint,
/// each an entry of its own, so that the next swipe can cut the rest off.
class ElementReader {
public:
    enum class Detail { Full, WithoutHint, Continuous };
    /// What the player asks to hear is always read. What the game asks for again, while the same words are
    /// still being heard, is not: a page that settles in several steps asks for its first element more than
    /// once.
    enum class Asked { ByGame, ByPlayer };

    /// The manager's sounds stand in for its words where it has them.
    explicit ElementReader(const Ormlyn_AccessibilityManager& manager);

    /// Nothing while the reader is off or paused, or for none.
    void ReadItem(Ormlyn_BaseElement* element, Detail detail = Detail::Full, Asked asked = Asked::ByGame);
    /// Reads the elements in their order as one reading, and `focus`, which is among them, last of all.
    void ReadWhole(const std::vector<Ormlyn_BaseElement*>& elements, Ormlyn_BaseElement& focus);
    void ReadContainerName(const AccessibleUIGroupRoot& container);
    /// That a move by direction found nothing more that way.
    void ReadEdge(const AccessibleUIGroupRoot& container);
    /// The value alone, at once; for a drop-down also its position in the list.
    void ReadChangedValue(const Ormlyn_BaseElement& element);
    void ReadChosenOption(const Ormlyn_BaseElement& dropDown);
    void CutOff();
    /// Each kind of control's hint is told at once again, as to a player who has just switched the reader on.
    void ForgetHints() { m_HintsGiven.clear(); }

    /// "Mobile_" or "Desktop_" before the name, by what the player used last.
    static QString KeyForInput(const QString& name);

private:
    using EAudioType = Ormlyn_AudioQueue::EAudioType;
    using EInterrupt = Ormlyn_AudioQueue::EInterrupt;

    void SayAudio(const QString& sound, const QString& text, EAudioType type,
                  EInterrupt interrupts = EInterrupt::None);
    void ReadHint(const Ormlyn_BaseElement& element);
    void NoteReading(Ormlyn_BaseElement& element, const QString& words);
    void QueueElement(Ormlyn_BaseElement& element, Detail detail, EInterrupt interrupts);
    void QueueEndOfReading();

    /// The pauses, in seconds, before each thing that is said after the text.
    static constexpr float m_DisabledDelay = 0.2f;
    static constexpr float m_ValueDelay = 0.25f;
    static constexpr float m_TypeDelay = 1.0f;
    static constexpr float m_HintDelay = 0.6f;
    static constexpr float m_KnownHintDelay = 4.0f;

    const Ormlyn_AccessibilityManager& m_Manager;
    Ormlyn_AudioQueue& m_Queue;
    std::set<QString> m_HintsGiven;
    QPointer<Ormlyn_BaseElement> m_LastRead;
    /// Its text and value.
    QString m_LastWords;
    /// True until its reading has ended or was cut off.
    std::shared_ptr<bool> m_IsLastReadingHeard = std::make_shared<bool>(false);
};
