#pragma once

#include <deque>

#include "accessibility/reader/GestureDetectors.h"

class Ormlyn_AccessibilityManager;

/// Turns gestures and keys into what the reader does. A slider, drop-down or text field that was activated
/// has the sole focus: swipes and arrows then change its value until it is confirmed or cancelled.
class ReaderControls : public QObject {
public:
    explicit ReaderControls(Ormlyn_AccessibilityManager& manager);

    void Update();
    /// Confirms the element that has the sole focus.
    void LeaveFocussedItem();

private:
    void UpdateTaps(const HandState& hand);
    void UpdateStrokes(const HandState& hand);
    void UpdateContinuousReading(const HandState& hand);
    void UpdateSoleFocus();
    void InterruptSpeech(bool everything) const;

    void OnKeyArrived(Qt::Key key);
    void OnKey(Qt::Key key);
    bool OnArrowKey(Qt::Key key);
    bool OnCommandKey(Qt::Key key);
    void OnSwipe(ESDirection direction, int fingerCount);
    void OnTwoFingerSwipe(ESDirection direction) const;
    /// Raises the event of a key or gesture; where nothing listens, the player hears that, and the focus.
    void Raise(Event<>& event) const;
    void SayNothingHappens(Ormlyn_BaseElement* focus) const;
    void MoveFocus(ESDirection direction) const;
    void StepValue(ESDirection direction) const;
    void Activate();
    /// What activating the focused element sounds like, if anything.
    const char* ActivationCue() const;
    void PlayCue(const char* cue);
    void InteractWithElement(Ormlyn_BaseElement& element);
    void CancelFocussedItem();
    /// The reader's keyboard needs the ordinary gestures although its text field has the sole focus.
    bool IsOperatingElement() const;

    Ormlyn_AccessibilityManager& m_Manager;
    QPointer<Ormlyn_BaseElement> m_SoleFocusElement;
    SwipeDetector m_Swipes;
    ScrubDetector m_Scrub;
    TouchExplorer m_Explorer;
    TapCounter m_OneFingerTaps{1, 2};
    TapCounter m_TwoFingerTaps{2, 2};
    TapCounter m_ThreeFingerTaps{3, 3};
    /// For each Enter answered as it came, the cue then heard, if any, which the frame that acts on that key
    /// leaves out; and the one of the key being acted on.
    std::deque<const char*> m_CuesAhead;
    const char* m_CueHeard = nullptr;
    int m_LastUpdateTouchCount = 0;
    bool m_WasShortcutHeld = false;
};
