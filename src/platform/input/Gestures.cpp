/*
 * Turns the touches of Input into taps, long taps, swipes and pinches. NotePress must run before
 * the BeginFrame that first sees a finger, because its two answers decide what the new Stroke may
 * become. The Stroke is followed once a frame, stays undecided until distance or time settles its
 * kind, and ends in the first frame without touches.
 */
#include "platform/input/Gestures.h"

#include "platform/device/Display.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameClock.h"
#include "platform/widgets/Widget.h"

namespace {

constexpr float LONG_TAP_SECONDS = 0.5f;
constexpr float TAP_SLOP_UNITS = 10;

/// Follows the fingers from the first one's landing until the last one lifts.
class Stroke {
public:
    Stroke(bool mayTap, bool maySwipe) : m_MayTap(mayTap), m_MaySwipe(maySwipe) { Begin(); }

    void Follow() {
        if (Input::TouchCount() != m_Gesture.m_TouchCount) {
            // Cleared before End, so that a second finger landing does not make a tap of the
            // first. Begin never sets it again, so the rest of the stroke cannot tap either.
            m_MayTap = false;
            End();
            Begin();
            return;
        }
        m_Age += FrameClock::UnscaledDelta();
        m_Gesture.m_DeltaTime = FrameClock::Delta();
        // Must come before the position is overwritten on the next line.
        m_Gesture.m_DeltaPosition = Input::PointerPosition() - m_Gesture.m_Position;
        m_Gesture.m_Position = Input::PointerPosition();
        // The new spread less the old one: fingers going from 200 to 230 pixels apart give 30.
        m_Gesture.m_PinchDelta = Spread() - std::exchange(m_Spread, Spread());
        if (m_Kind == Kind::Undecided) {
            Decide();
        }
        if (m_Kind == Kind::Swipe) {
            Gestures::OnSwipe.Raise(m_Gesture);
        } else if (m_Kind == Kind::Pinch) {
            Gestures::OnPinch.Raise(m_Gesture);
        }
    }

    void End() {
        if (m_Kind == Kind::Swipe) {
            Gestures::OnSwipeEnd.Raise(m_Gesture);
        } else if (m_Kind == Kind::LongTap) {
            Gestures::OnLongTapEnd.Raise(m_Gesture);
        } else if (m_Kind == Kind::Undecided && m_MayTap) {
            Gestures::OnTap.Raise(m_Gesture);
        }
    }

private:
    enum class Kind { Undecided, LongTap, Swipe, Pinch };

    static float Spread() {
        const std::vector<Touch>& touches = Input::Touches();
        return touches.size() == 2 ? touches[0].m_Position.distanceToPoint(touches[1].m_Position) : 0;
    }

    void Begin() {
        m_Kind = Kind::Undecided;
        m_Gesture = {};
        m_Gesture.m_Position = m_Gesture.m_StartPosition = Input::PointerPosition();
        m_Gesture.m_TouchCount = Input::TouchCount();
        m_StartSpread = m_Spread = Spread();
        m_MayTap = m_MayTap && Input::TouchCount() == 1;
    }

    void Decide() {
        const float moved = m_Gesture.m_Position.distanceToPoint(m_Gesture.m_StartPosition);
        const float pinched = std::abs(m_Spread - m_StartSpread);
        // The slop is in units: at 2 pixels per unit a finger may stray 20 pixels and still tap.
        if (std::max(moved, pinched) <= TAP_SLOP_UNITS * Display::PixelsPerUnit()) {
            if (m_MayTap && m_Age >= LONG_TAP_SECONDS) {
                m_Kind = Kind::LongTap;
                Gestures::OnLongTapStart.Raise(m_Gesture);
            }
            return;
        }
        m_MayTap = false;
        // If swiping is not allowed the kind stays undecided, and with m_MayTap gone the stroke
        // raises nothing more.
        if (m_MaySwipe) {
            // A single finger has no spread, so it always swipes; a tie is a swipe too.
            m_Kind = pinched > moved ? Kind::Pinch : Kind::Swipe;
        }
        if (m_Kind == Kind::Swipe) {
            Gestures::OnSwipeStart.Raise(m_Gesture);
        }
    }

    Gesture m_Gesture;
    Kind m_Kind = Kind::Undecided;
    bool m_MayTap;
    bool m_MaySwipe;
    float m_Age = 0;
    float m_Spread = 0;
    float m_StartSpread = 0;
};

std::optional<Stroke> s_Stroke;
bool s_PressMayTap = false;
bool s_PressMaySwipe = false;

}  // namespace

void Gestures::NotePress(QVector2D position) {
    // Taps and swipes are probed separately, so a press may allow one without the other.
    s_PressMayTap = !Widget::At(position);
    s_PressMaySwipe = !Widget::At(position, Widget::Probe::Swipe);
}

void Gestures::BeginFrame() {
    if (Input::TouchCount() == 0) {
        // Emptied before End raises its events, so listeners run with no stroke under way.
        if (std::optional<Stroke> stroke = std::exchange(s_Stroke, std::nullopt)) {
            stroke->End();
        }
    } else if (s_Stroke) {
        s_Stroke->Follow();
    } else {
        // The landing frame only records the start; Follow begins with the next frame.
        s_Stroke.emplace(s_PressMayTap, s_PressMaySwipe);
    }
}
