/*
 * Collects window events as they come and shows them to the game frame by frame. Observe queues
 * finger states in s_ComingHands and gathers keys, text and wheel in s_ComingKeys. BeginFrame then
 * takes one hand from the queue but all of the gathered keys, and most queries answer from s_Hand
 * and s_Keys, which stay put during the frame. Held keys and the last-input flag change as soon as
 * the event arrives.
 */
#include "platform/input/Input.h"

#include <QKeyEvent>
#include <QSet>
#include <deque>
#include <optional>

#include "platform/device/Display.h"
#include "platform/scene/FrameClock.h"

namespace {

constexpr int MOUSE_FINGER = -1;
constexpr int ALT_FINGER = -2;
constexpr float WHEEL_NOTCH = 120;

/// Where all fingers were after one event.
using Hand = std::vector<Touch>;

struct Keys {
    QList<Qt::Key> m_Pressed;
    QString m_Typed;
    float m_Wheel = 0;
};

std::deque<Hand> s_ComingHands;
Hand s_Hand;
int s_PreviousTouchCount = 0;
QVector2D s_PointerPosition;
Keys s_ComingKeys;
Keys s_Keys;
QSet<int> s_HeldKeys;
bool s_WasLastInputAKey = false;
int s_FramesRunning = 0;
/// The key being heard the moment it arrives, and whether a listener took it.
std::optional<Qt::Key> s_ArrivingKey;
bool s_IsArrivingKeyTaken = false;

/// Moves are merged, but each change of the finger count gets a frame, so the shortest tap is still seen.
void Queue(Hand hand) {
    // A hand without fingers, as from a hovering mouse, leaves the flag as it was.
    s_WasLastInputAKey = s_WasLastInputAKey && hand.empty();
    const size_t queued = s_ComingHands.size();
    // The last queued hand may be replaced only if the one before it had as many fingers, as it is
    // then a mere move. After an empty s_Hand, a press and two moves leave two hands: the landing,
    // and the latest move.
    const size_t before = queued > 1 ? s_ComingHands[queued - 2].size() : s_Hand.size();
    if (queued > 0 && s_ComingHands.back().size() == hand.size() && before == hand.size()) {
        s_ComingHands.pop_back();
    }
    s_ComingHands.push_back(std::move(hand));
}

void ObserveMouse(const QMouseEvent& event) {
    // Mouse events that are synthesized from touches would count the same finger twice.
    if (event.source() != Qt::MouseEventNotSynthesized) {
        return;
    }
    const QVector2D position = Display::ToScreen(event.scenePosition());
    Hand hand;
    if (event.buttons().testFlag(Qt::LeftButton)) {
        hand.push_back({MOUSE_FINGER, position});
        if (event.modifiers().testFlag(Qt::AltModifier)) {
            hand.push_back({ALT_FINGER, position});
        }
    } else if (s_Hand.empty()) {
        // Hovering moves the pointer at once, but not while this frame still has a finger down,
        // whose position must hold.
        s_PointerPosition = position;
    }
    Queue(std::move(hand));
}

void ObserveTouch(const QTouchEvent& event) {
    Hand hand;
    for (const QEventPoint& point : event.points()) {
        // Lifted fingers are left out, so the end of the last touch queues an empty hand, which is
        // what shows as a release.
        if (point.state() != QEventPoint::Released) {
            hand.push_back({point.id(), Display::ToScreen(point.position())});
        }
    }
    Queue(std::move(hand));
}

/// Whether a listener answered the key whole as it arrived.
bool IsTakenOnArrival(Qt::Key key) {
    if (s_FramesRunning > 0) {
        return false;
    }
    FrameClock::MarkMoment();
    // While this is set, ConsumeKey for the same key marks it as taken instead of searching the
    // frame's keys.
    s_ArrivingKey = key;
    s_IsArrivingKeyTaken = false;
    Input::OnKeyArrived.Raise(key);
    s_ArrivingKey.reset();
    return s_IsArrivingKeyTaken;
}

void ObserveKeyPress(const QKeyEvent& event) {
    s_WasLastInputAKey = true;
    // Keeps the event's own code, as KeyRelease removes by that code; only the press turns Back
    // into Escape.
    s_HeldKeys.insert(event.key());
    const Qt::Key key = event.key() == Qt::Key_Back ? Qt::Key_Escape : static_cast<Qt::Key>(event.key());
    if (IsTakenOnArrival(key)) {
        return;
    }
    s_ComingKeys.m_Pressed.append(key);
    // Leaves out control characters, such as those of Enter and Backspace. Half of a surrogate
    // pair does not count as printable, so characters like emoji need the second test.
    if (!event.text().isEmpty() && (event.text().front().isPrint() || event.text().front().isSurrogate())) {
        s_ComingKeys.m_Typed += event.text();
    }
}

void AdvanceHand() {
    // Read before s_Hand changes, since presses and releases are told by comparing the two counts.
    s_PreviousTouchCount = Input::TouchCount();
    // With nothing queued the fingers stay where they are, and the loop below clears their
    // m_BeganThisFrame.
    Hand next = s_Hand;
    if (!s_ComingHands.empty()) {
        next = std::move(s_ComingHands.front());
        s_ComingHands.pop_front();
    }
    QVector2D sum;
    for (Touch& touch : next) {
        // Compares ids with the previous hand, so s_Hand may be replaced only after the loop.
        touch.m_BeganThisFrame = std::ranges::find(s_Hand, touch.m_Id, &Touch::m_Id) == s_Hand.end();
        sum += touch.m_Position;
    }
    s_Hand = std::move(next);
    // Without fingers the pointer stays where it last was, which also avoids dividing by zero.
    if (!s_Hand.empty()) {
        s_PointerPosition = sum / static_cast<float>(s_Hand.size());
    }
}

}  // namespace

const std::vector<Touch>& Input::Touches() {
    return s_Hand;
}

QVector2D Input::PointerPosition() {
    return s_PointerPosition;
}

bool Input::WasPointerPressed() {
    return s_PreviousTouchCount == 0 && TouchCount() > 0;
}

bool Input::WasPointerReleased() {
    return s_PreviousTouchCount > 0 && TouchCount() == 0;
}

float Input::WheelDelta() {
    return s_Keys.m_Wheel;
}

bool Input::IsKeyHeld(Qt::Key key) {
    return s_HeldKeys.contains(key);
}

bool Input::WasKeyPressed(Qt::Key key) {
    return s_Keys.m_Pressed.contains(key);
}

QString Input::TypedText() {
    return s_Keys.m_Typed;
}

bool Input::WasLastInputAKey() {
    return s_WasLastInputAKey;
}

void Input::ConsumeKey(Qt::Key key) {
    if (s_ArrivingKey == key) {
        s_IsArrivingKeyTaken = true;
    } else {
        s_Keys.m_Pressed.removeAll(key);
    }
}

bool Input::AreFingersComing() {
    return !s_ComingHands.empty();
}

void Input::Observe(const QEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: ObserveMouse(static_cast<const QMouseEvent&>(event)); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: ObserveTouch(static_cast<const QTouchEvent&>(event)); break;
        case QEvent::KeyPress: ObserveKeyPress(static_cast<const QKeyEvent&>(event)); break;
        case QEvent::KeyRelease: s_HeldKeys.remove(static_cast<const QKeyEvent&>(event).key()); break;
        case QEvent::Wheel:
            // Events between two frames add up: two deltas of 120 make 2 notches.
            s_ComingKeys.m_Wheel +=
                static_cast<float>(static_cast<const QWheelEvent&>(event).angleDelta().y()) / WHEEL_NOTCH;
            break;
        case QEvent::TouchCancel:
        case QEvent::FocusOut: ReleaseAll(); break;
        default: break;
    }
}

void Input::BeginFrame() {
    AdvanceHand();
    // Empties the gathered keys before any listener runs, so a key that arrives meanwhile is kept
    // for the next frame.
    s_Keys = std::exchange(s_ComingKeys, {});
    // Goes through a copy, because a listener may call ConsumeKey, which removes from the list
    // itself.
    for (const Qt::Key key : QList(s_Keys.m_Pressed)) {
        OnKeyPressed.Raise(key);
    }
}

Input::Frame::Frame() {
    // A count rather than a flag, so that frames may nest and the inner one's end does not pass
    // for the outer one's.
    ++s_FramesRunning;
}

Input::Frame::~Frame() {
    --s_FramesRunning;
}

void Input::ReleaseAll() {
    s_HeldKeys.clear();
    // Queued like any other hand, so the lift shows in a later frame, after the hands already
    // waiting, while held keys are dropped at once.
    Queue({});
}
