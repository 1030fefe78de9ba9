/*
 * Turns touches and keys into what the reader does: moving the focus, making an element act,
 * stepping its value, reading on and raising the game's callbacks. Touches are taken once in each
 * Update, while keys come through two events, an early one for what can be answered at once and a
 * later one for the rest. Both ways meet in MoveFocus, StepValue, Activate and OnTwoFingerSwipe.
 * The element being operated is kept in m_SoleFocusElement, and while it is set and no virtual
 * keyboard is open, arrows and one-finger swipes change its value instead of moving the focus.
 */
#include "accessibility/reader/ReaderControls.h"

#include <set>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BackCloseEventListener.h"
#include "accessibility/keyboard/Ormlyn_VirtualKeyboard.h"
#include "accessibility/reader/ElementReader.h"
#include "accessibility/reader/ReaderCues.h"
#include "accessibility/reader/ReaderFocus.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameClock.h"

namespace {

using Manager = Ormlyn_AccessibilityManager;
using EUIElement = Ormlyn_BaseElement::EUIElement;

/// Shift, A and the Windows or Command key.
bool IsToggleShortcutHeld() {
    const auto isDown = [](Qt::Key key) { return Input::IsKeyHeld(key) || Input::WasKeyPressed(key); };
    return isDown(Qt::Key_Shift) && isDown(Qt::Key_A) && (isDown(Qt::Key_Meta) || isDown(Qt::Key_Super_L));
}

// The callbacks are raised only when no listener has taken the step back.
void GoBack() {
    if (!Ormlyn_BackCloseEventListener::OfferBack()) {
        Manager::m_OnBackCallbacks.Raise();
    }
}

}  // namespace

ReaderControls::ReaderControls(Manager& manager) : m_Manager(manager) {
    Input::OnKeyArrived.Subscribe(this, &ReaderControls::OnKeyArrived);
    Input::OnKeyPressed.Subscribe(this, &ReaderControls::OnKey);
}

void ReaderControls::Update() {
    // Every key of this frame has been answered.
    m_CuesAhead.clear();
    // The previous count is the one the last Update saw, so the start of a touch, from 0 to more,
    // shows in exactly one Update.
    const HandState hand{Input::TouchCount(), std::exchange(m_LastUpdateTouchCount, Input::TouchCount()),
                         Input::PointerPosition(), FrameClock::UnscaledDelta(), FrameClock::UnscaledNow()};
    const bool isShortcutHeld = IsToggleShortcutHeld();
    // True only in the first frame of the shortcut; holding it for 30 frames toggles once, not 30
    // times.
    const bool isShortcutNew = !std::exchange(m_WasShortcutHeld, isShortcutHeld) && isShortcutHeld;
    if (isShortcutNew) {
        Manager::ToggleAccessibility();
    }
    UpdateTaps(hand);
    if (Manager::IsActive()) {
        UpdateContinuousReading(hand);
        UpdateSoleFocus();
        UpdateStrokes(hand);
    }
}

/// These work while the reader is paused, and the triple tap also while it is off.
void ReaderControls::UpdateTaps(const HandState& hand) {
    // Both counters are fed before any return, so that neither misses a frame while the reader is
    // off.
    const int threeFingerTaps = m_ThreeFingerTaps.Update(hand);
    const int twoFingerTaps = m_TwoFingerTaps.Update(hand);
    if (threeFingerTaps == 3 && m_Manager.m_HandleMagicGestures) {
        Manager::ToggleAccessibility();
        return;
    }
    if (!Manager::IsEnabled()) {
        return;
    }
    // Judged only in the frame in which the touch begins: two fingers landing together stop
    // everything, while a second finger that lands a frame later does not.
    if (hand.m_TouchCount > 0 && hand.m_PreviousTouchCount == 0) {
        InterruptSpeech(hand.m_TouchCount > 1);
    }
    if (threeFingerTaps > 0) {
        (threeFingerTaps == 1 ? Manager::m_OnThreeFingerSingleTapCallbacks
                              : Manager::m_OnThreeFingerDoubleTapCallbacks)
            .Raise();
    }
    if (twoFingerTaps > 0 && m_Manager.m_HandleMagicGestures) {
        (twoFingerTaps == 1 ? Manager::m_OnTwoFingerSingleTapCallbacks : Manager::m_OnPauseToggleCallbacks)
            .Raise();
    }
}

void ReaderControls::UpdateStrokes(const HandState& hand) {
    // This comes before the TakesInput test, so the back gesture also works while the reader takes
    // no input.
    if (m_Scrub.Update(hand) && m_Manager.m_HandleMagicGestures) {
        GoBack();
    }
    // The last stroke of a scrub would otherwise be reported as a two-finger swipe when the
    // fingers lift.
    if (m_Scrub.IsOnLastStroke()) {
        m_Swipes.WaitForLift();
    }
    const std::optional<SwipeDetector::Swipe> swipe = m_Swipes.Update(hand);
    if (!m_Manager.TakesInput()) {
        return;
    }
    // At most one of these acts in a frame: a swipe goes before a double tap, and a double tap
    // before exploring. The explorer is fed only when neither of the others has answered.
    if (swipe) {
        OnSwipe(swipe->m_Direction, swipe->m_FingerCount);
    } else if (m_OneFingerTaps.Update(hand) == 2) {
        m_Explorer.Reset();
        Activate();
    } else if (m_Manager.m_ExploreByTouch && !IsOperatingElement() && m_Explorer.Update(hand)) {
        m_Manager.Focus().SelectElementUnderFinger(hand.m_Position);
        // A finger that explores must not end in a swipe. After a single tap no finger is down,
        // and waiting for a lift then could swallow a touch that begins in the next frame.
        if (hand.m_TouchCount > 0) {
            m_Swipes.WaitForLift();
        }
    }
}

void ReaderControls::UpdateContinuousReading(const HandState& hand) {
    ReaderFocus& focus = m_Manager.Focus();
    if (hand.m_TouchCount > 0 && hand.m_PreviousTouchCount == 0) {
        focus.StopContinuousReading();
    }
    // The next element is read only once the queue has run empty, so each is heard to its end.
    if (focus.IsReadingContinuously() && m_Manager.TakesInput() &&
        m_Manager.m_AudioQueue->IsCompletelyEmpty()) {
        focus.ReadOn();
    }
}

/// An element that the game took the focus from is done with.
void ReaderControls::UpdateSoleFocus() {
    if (IsOperatingElement() && m_SoleFocusElement != m_Manager.Focus().CurrentItem()) {
        // The field is cleared before InteractEnd runs, so whatever that call sets off finds no
        // element being operated.
        std::exchange(m_SoleFocusElement, nullptr)->InteractEnd();
    }
}

void ReaderControls::InterruptSpeech(bool everything) const {
    if (everything) {
        m_Manager.m_AudioQueue->StopAllInterruptibles();
    } else {
        m_Manager.m_AudioQueue->InterruptAppAnnouncement();
    }
}

/// A key that moves the focus is answered the moment it comes, so that its cue is heard with it even when a
/// frame takes long. A key that makes an element act, or raises the game's own callbacks, acts on the frame
/// as every other input does: only its cue is heard at once.
void ReaderControls::OnKeyArrived(Qt::Key key) {
    if (!Manager::IsActive() || !m_Manager.TakesInput()) {
        return;
    }
    static const std::set<Qt::Key> MOVES{Qt::Key_Down,   Qt::Key_Up,       Qt::Key_Right,
                                         Qt::Key_Left,   Qt::Key_Tab,      Qt::Key_Backtab,
                                         Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Control};
    const bool isArrow =
        key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Left;
    // Arrows on an operated element are left for the frame, because there they step its value.
    if (MOVES.contains(key) && !(isArrow && IsOperatingElement())) {
        OnKey(key);
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Ormlyn_VirtualKeyboard::TakesReturnKey()) {
        const char* cue = ActivationCue();
        if (cue) {
            m_Manager.Focus().StopContinuousReading();
            InterruptSpeech(false);
            m_Manager.Reader().CutOff();
            Audio::Play(cue);
        }
        // Pushed even when it is null, so that the queue holds one entry for each Return key
        // answered here and OnCommandKey can take them in step. If a first Return has no cue and a
        // second has one, the first takes the null and leaves the cue to the second.
        m_CuesAhead.push_back(cue);
    }
}

void ReaderControls::OnKey(Qt::Key key) {
    // Escape goes to the operated element first, then to the back listeners. The field is tested
    // itself, not through IsOperatingElement, so a text edit can be cancelled with its keyboard
    // open, and IsEnabled rather than IsActive lets this work while the reader is paused.
    if (key == Qt::Key_Escape && Manager::IsEnabled() && m_SoleFocusElement) {
        CancelFocussedItem();
        Input::ConsumeKey(key);
    } else if (key == Qt::Key_Escape && Ormlyn_BackCloseEventListener::OfferBack()) {
        Input::ConsumeKey(key);
    } else if (Manager::IsActive() && m_Manager.TakesInput()) {
        // Shift does nothing by itself and is held for Shift+Tab, so pressing it leaves the speech
        // alone.
        if (key != Qt::Key_Shift) {
            m_Manager.Focus().StopContinuousReading();
            InterruptSpeech(false);
        }
        // A key that neither method answers is not consumed here.
        if (OnArrowKey(key) || OnCommandKey(key)) {
            Input::ConsumeKey(key);
        }
    }
}

/// Down and Up go through a list, where a finger swipes right and left.
bool ReaderControls::OnArrowKey(Qt::Key key) {
    struct Arrow {
        ESDirection m_OnScreen;
        ESDirection m_AsSwipe;
    };
    static const std::map<Qt::Key, Arrow> ARROWS{{Qt::Key_Down, {ESDirection::EDown, ESDirection::ERight}},
                                                 {Qt::Key_Up, {ESDirection::EUp, ESDirection::ELeft}},
                                                 {Qt::Key_Right, {ESDirection::ERight, ESDirection::EDown}},
                                                 {Qt::Key_Left, {ESDirection::ELeft, ESDirection::EUp}}};
    const auto arrow = ARROWS.find(key);
    if (arrow == ARROWS.end()) {
        return false;
    }
    const AccessibleUIGroupRoot* container = m_Manager.Focus().CurrentContainer();
    if (IsOperatingElement()) {
        StepValue(arrow->second.m_OnScreen);
    } else {
        // In a list Down is passed on as ERight and goes to the next element, and Right as EDown
        // to the next container. With 2D navigation both keep their direction on the screen.
        MoveFocus(container && container->m_2DNavigation ? arrow->second.m_OnScreen
                                                         : arrow->second.m_AsSwipe);
    }
    return true;
}

bool ReaderControls::OnCommandKey(Qt::Key key) {
    const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (isEnter && !Ormlyn_VirtualKeyboard::TakesReturnKey()) {
        // Empty when the key came while the reader took no input; the cue is then played by the
        // action itself.
        if (!m_CuesAhead.empty()) {
            m_CueHeard = m_CuesAhead.front();
            m_CuesAhead.pop_front();
        }
        Activate();
        // Cleared even if no cue was due, or a leftover would silence a later one.
        m_CueHeard = nullptr;
        return true;
    }
    // While an element is operated these keys are refused, so that none of them can move the focus
    // off it.
    if (IsOperatingElement()) {
        return false;
    }
    switch (key) {
        // Shift+Tab may come as Tab with Shift held or as Backtab; both go one container back.
        case Qt::Key_Tab: m_Manager.Focus().MoveByContainer(Input::IsKeyHeld(Qt::Key_Shift) ? -1 : 1); break;
        case Qt::Key_Backtab: m_Manager.Focus().MoveByContainer(-1); break;
        case Qt::Key_PageDown: m_Manager.Focus().MoveByElement(1); break;
        case Qt::Key_PageUp: m_Manager.Focus().MoveByElement(-1); break;
        case Qt::Key_Control: Manager::StopSpeaking(); break;
        // Home, End, F6 and F7 take the same path as two-finger swipes, so a handler the game has
        // set for a swipe answers the key as well.
        case Qt::Key_Home: OnTwoFingerSwipe(ESDirection::EUp); break;
        case Qt::Key_End: OnTwoFingerSwipe(ESDirection::EDown); break;
        case Qt::Key_F2: Raise(Manager::m_OnTwoFingerSingleTapCallbacks); break;
        case Qt::Key_F3: Raise(Manager::m_OnPauseToggleCallbacks); break;
        case Qt::Key_F4:
            Raise(Manager::m_OnCentreKeyCallbacks.HasListeners()
                      ? Manager::m_OnCentreKeyCallbacks
                      : Manager::m_OnThreeFingerSingleTapCallbacks);
            break;
        case Qt::Key_F5: Raise(Manager::m_OnThreeFingerDoubleTapCallbacks); break;
        case Qt::Key_F6: OnTwoFingerSwipe(ESDirection::ELeft); break;
        case Qt::Key_F7: OnTwoFingerSwipe(ESDirection::ERight); break;
        default: return false;
    }
    return true;
}

void ReaderControls::OnSwipe(ESDirection direction, int fingerCount) {
    // The landing of a swipe has already been counted as a tap. Left standing, it could make a
    // double tap with the next touch.
    for (TapCounter* taps : {&m_OneFingerTaps, &m_TwoFingerTaps, &m_ThreeFingerTaps}) {
        taps->Reset();
    }
    m_Explorer.Reset();
    if (IsOperatingElement()) {
        // With an element being operated, a swipe of more fingers is dropped rather than acting
        // elsewhere.
        if (fingerCount == 1) {
            StepValue(direction);
        }
    } else if (fingerCount == 2) {
        OnTwoFingerSwipe(direction);
    } else if (fingerCount == 1) {
        // With this setting a swipe down goes to the next element of a list, as one to the right
        // does; left and right stay as they are.
        const bool isTurned = m_Manager.m_AndroidUseUpAndDownForElements;
        MoveFocus(isTurned && direction == ESDirection::EDown ? ESDirection::ERight
                  : isTurned && direction == ESDirection::EUp ? ESDirection::ELeft
                                                              : direction);
    }
}

void ReaderControls::OnTwoFingerSwipe(ESDirection direction) const {
    // Indexed by the value of ESDirection, so the order here must follow that enum.
    const std::array handlers{&Manager::m_OnTwoFingerSwipeUpHandler, &Manager::m_OnTwoFingerSwipeDownHandler,
                              &Manager::m_OnTwoFingerSwipeLeftHandler,
                              &Manager::m_OnTwoFingerSwipeRightHandler};
    // A handler of the game replaces the reader's own answer altogether. Without one, up reads
    // from the top, down from the current element, and left and right have nothing to do.
    if (Event<>& handler = *handlers[static_cast<size_t>(direction)]; handler.HasListeners()) {
        handler.Raise();
    } else if (direction == ESDirection::EUp) {
        m_Manager.Focus().StartReadingFromTop();
    } else if (direction == ESDirection::EDown) {
        m_Manager.Focus().StartReadingFromCurrentElement();
    } else {
        SayNothingHappens(m_Manager.Focus().CurrentItem());
    }
}

void ReaderControls::Raise(Event<>& event) const {
    if (event.HasListeners()) {
        event.Raise();
    } else {
        SayNothingHappens(m_Manager.Focus().CurrentItem());
    }
}

/// A key that does nothing here is answered by the bounds sound and the focus, rather than by silence.
void ReaderControls::SayNothingHappens(Ormlyn_BaseElement* focus) const {
    Audio::Play(ReaderCues::BOUNDS_REACHED);
    // Asked by the player, so it is read again even while the same words are still being heard.
    // Without a focus ReadItem does nothing and only the sound is left.
    m_Manager.Reader().ReadItem(focus, ElementReader::Detail::Full, ElementReader::Asked::ByPlayer);
}

void ReaderControls::MoveFocus(ESDirection direction) const {
    ReaderFocus& focus = m_Manager.Focus();
    if (focus.CurrentContainer() && focus.CurrentContainer()->m_2DNavigation) {
        focus.Navigate2DUIElement(direction);
    } else if (direction == ESDirection::ERight || direction == ESDirection::ELeft) {
        focus.MoveByElement(direction == ESDirection::ERight ? 1 : -1);
    } else {
        focus.MoveByContainer(direction == ESDirection::EDown ? 1 : -1);
    }
}

// Must only be called while an element is operated, as both callers check; the element is used
// without a test.
void ReaderControls::StepValue(ESDirection direction) const {
    const bool isVertical = direction == ESDirection::EUp || direction == ESDirection::EDown;
    const bool isSlider = m_SoleFocusElement->Type() == EUIElement::ESlider;
    // A slider takes only up and down, a drop-down all four directions, and other kinds have no
    // value to step.
    if (isSlider ? !isVertical : m_SoleFocusElement->Type() != EUIElement::EDropDown) {
        return;
    }
    // Up raises a slider but goes back in a drop-down, where down and right lead onward.
    const bool isOnward = isSlider ? direction == ESDirection::EUp
                                   : direction == ESDirection::EDown || direction == ESDirection::ERight;
    if (!(isOnward ? m_SoleFocusElement->Increment() : m_SoleFocusElement->Decrement())) {
        Audio::Play(ReaderCues::BOUNDS_REACHED);
    }
    // Tested again because the step may have run code that removed the element or ended its
    // operation. At a bound the unchanged value is still read after the sound.
    if (m_SoleFocusElement) {
        m_Manager.Reader().ReadChangedValue(*m_SoleFocusElement);
    }
}

void ReaderControls::Activate() {
    Ormlyn_BaseElement* element = m_Manager.Focus().CurrentItem();
    // This comes first, so that a second activation leaves the element instead of interacting with
    // it again.
    if (IsOperatingElement()) {
        LeaveFocussedItem();
    } else if (element && element->IsInteractable()) {
        InteractWithElement(*element);
    } else {
        // A text, or a control that cannot be used.
        SayNothingHappens(element);
    }
}

// Foretells the cue that Activate will play and must branch as it does, or PlayCue finds no match
// and a second cue is heard. Null stands for the case in which SayNothingHappens plays its own
// sound.
const char* ReaderControls::ActivationCue() const {
    const Ormlyn_BaseElement* element = m_Manager.Focus().CurrentItem();
    if (IsOperatingElement()) {
        return ReaderCues::FOCUS_LEAVE;
    }
    if (!element || !element->IsInteractable()) {
        return nullptr;
    }
    const EUIElement type = element->Type();
    return type == EUIElement::EButton || type == EUIElement::EToggle ? ReaderCues::INTERACT
                                                                      : ReaderCues::FOCUS_ENTER;
}

/// A cue that was heard when the key came is not heard again when the frame acts on that key.
void ReaderControls::PlayCue(const char* cue) {
    // Compared by text, not by address. A match is used up, so only one cue is held back for each
    // key.
    if (m_CueHeard && std::string_view(m_CueHeard) == cue) {
        m_CueHeard = nullptr;
    } else {
        Audio::Play(cue);
    }
}

void ReaderControls::InteractWithElement(Ormlyn_BaseElement& element) {
    const EUIElement type = element.Type();
    // Buttons and toggles act and are done; other kinds stay operated until they are activated
    // again, cancelled or lose the focus.
    const bool takesSoleFocus = type != EUIElement::EButton && type != EUIElement::EToggle;
    m_Manager.Reader().CutOff();
    PlayCue(takesSoleFocus ? ReaderCues::FOCUS_ENTER : ReaderCues::INTERACT);
    if (takesSoleFocus) {
        m_SoleFocusElement = &element;
    }
    // Interact may destroy the element, for instance when a button closes its page, so it is used
    // afterwards only if this pointer still holds.
    const QPointer<Ormlyn_BaseElement> survivor = &element;
    element.Interact();
    if (survivor && type == EUIElement::EToggle) {
        // The focus is asked for anew, as the toggle may have moved it.
        m_Manager.Reader().ReadItem(m_Manager.Focus().CurrentItem(), ElementReader::Detail::Full,
                                    ElementReader::Asked::ByPlayer);
    } else if (survivor && type == EUIElement::EDropDown) {
        m_Manager.Reader().ReadChangedValue(element);
    }
}

void ReaderControls::LeaveFocussedItem() {
    const QPointer<Ormlyn_BaseElement> element = std::exchange(m_SoleFocusElement, nullptr);
    if (!element) {
        return;
    }
    PlayCue(ReaderCues::FOCUS_LEAVE);
    // Cut off before InteractEnd, so that anything said from there is not cut off with the old
    // speech.
    m_Manager.Reader().CutOff();
    element->InteractEnd();
    // InteractEnd may have destroyed the element. A text edit is answered with its value, a
    // drop-down with the option chosen.
    if (element && element->Type() == EUIElement::ETextEdit) {
        m_Manager.Reader().ReadChangedValue(*element);
    } else if (element && element->Type() == EUIElement::EDropDown) {
        m_Manager.Reader().ReadChosenOption(*element);
    }
}

void ReaderControls::CancelFocussedItem() {
    Audio::Play(ReaderCues::FOCUS_LEAVE);
    m_Manager.Reader().CutOff();
    // Needs an operated element, which OnKey has checked. It ends with InteractAbort instead of
    // InteractEnd, and no value is read.
    std::exchange(m_SoleFocusElement, nullptr)->InteractAbort();
}

bool ReaderControls::IsOperatingElement() const {
    // While the virtual keyboard is open its keys are ordinary elements, so moving and activating
    // must work on them although the text edit is still held in the field. This also keeps
    // UpdateSoleFocus from ending the edit when the focus goes to a key.
    return m_SoleFocusElement && !Ormlyn_VirtualKeyboard::IsOpen();
}
