/*
 * Turns gestures into events of Qt's window system and runs the game between them. Pointer
 * gestures are built from Put, which sends one state of the fingers and then steps a frame, so the
 * scene handles each state before the next one comes. Times are taken from the simulated up-time,
 * so the speed of a gesture does not depend on how fast the frames are computed.
 */
#include "tools/drive/Fingers.h"

#include <qpa/qwindowsysteminterface.h>

#include "platform/scene/Maths.h"
#include "tools/drive/DrivenGame.h"

namespace {

using Events = QWindowSystemInterface;
using AtOnce = Events::SynchronousDelivery;

constexpr int MOST_FINGERS = 5;
constexpr double DRAG_REST_SECONDS = 0.2;

}  // namespace

Fingers::Fingers(DrivenGame& game)
    : m_Game(game),
      m_TouchScreen("driver", 1, QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger,
                    QInputDevice::Capability::Position, MOST_FINGERS, 0) {
    Events::registerInputDevice(&m_TouchScreen);
}

void Fingers::Drag(QPointF from, QPointF to, double seconds) {
    Stroke({{from}, {to}}, seconds, DRAG_REST_SECONDS);
}

// Needs at least one pose, and each later pose needs a place for every finger of the one before
// it.
void Fingers::Stroke(const QList<Pose>& poses, double secondsPerPose, double restSeconds) {
    Put(poses.front(), QEventPoint::Pressed);
    // At least one frame for each leg, so that a stroke without duration still reaches its poses.
    const int frames = std::max(RoundToInt(secondsPerPose / DrivenGame::FRAME), 1);
    for (qsizetype leg = 1; leg < poses.size(); ++leg) {
        for (int frame = 1; frame <= frames; ++frame) {
            Pose pose = poses[leg - 1];
            for (qsizetype finger = 0; finger < pose.size(); ++finger) {
                // Worked out from the start of the leg each time, so errors do not build up: from
                // 0 to 90 in 9 frames gives 10, 20 and so on up to 90.
                pose[finger] += (poses[leg][finger] - pose[finger]) * frame / frames;
            }
            Put(pose, QEventPoint::Updated);
        }
    }
    // Frames without movement before the release let the measured speed fall; a rest of 0 runs
    // none and keeps the flick.
    m_Game.Step(RoundToInt(restSeconds / DrivenGame::FRAME));
    Put(poses.back(), QEventPoint::Released);
}

void Fingers::Hold(QPointF point, double seconds, const std::function<void()>& whileDown) {
    Put({point}, QEventPoint::Pressed);
    whileDown();
    m_Game.Step(RoundToInt(seconds / DrivenGame::FRAME));
    whileDown();
    Put({point}, QEventPoint::Released);
}

/// One finger is the mouse; several need the touch screen.
void Fingers::Put(const Pose& pose, QEventPoint::State state) {
    QWindow* window = &m_Game.Window();
    if (pose.size() == 1) {
        const bool isMove = state == QEventPoint::Updated;
        const bool isDown = state != QEventPoint::Released;
        const QEvent::Type type = isMove   ? QEvent::MouseMove
                                  : isDown ? QEvent::MouseButtonPress
                                           : QEvent::MouseButtonRelease;
        // The first button argument is what is down after the event, the second what caused it:
        // none is down after a release, and none causes a move.
        Events::handleMouseEvent<AtOnce>(window, Timestamp(), pose[0], window->mapToGlobal(pose[0]),
                                         isDown ? Qt::LeftButton : Qt::NoButton,
                                         isMove ? Qt::NoButton : Qt::LeftButton, type);
    } else {
        QList<Events::TouchPoint> points;
        for (const QPointF& place : pose) {
            Events::TouchPoint& point = points.emplace_back();
            // The id follows from the finger's position in the pose, so the order of the fingers
            // must stay the same throughout a stroke.
            point.id = static_cast<int>(points.size());
            point.state = state;
            point.area = QRectF(window->mapToGlobal(place) - QPointF(1, 1), QSizeF(2, 2));
        }
        Events::handleTouchEvent<AtOnce>(window, Timestamp(), &m_TouchScreen, points);
    }
    m_Game.Step();
}

void Fingers::Press(QKeyCombination key, const QString& text) {
    SetKeyDown(key, true, text);
    SetKeyDown(key, false, text);
}

// A key that is set down stays down until a second call lifts it.
void Fingers::SetKeyDown(QKeyCombination key, bool isDown, const QString& text) {
    Events::handleKeyEvent<AtOnce>(&m_Game.Window(), Timestamp(),
                                   isDown ? QEvent::KeyPress : QEvent::KeyRelease, key.key(),
                                   key.keyboardModifiers(), text);
    m_Game.Step();
}

void Fingers::TurnWheel(QPointF point, double notches) {
    // Qt counts 120 units for one notch, so 1.5 notches are 180.
    Events::handleWheelEvent(&m_Game.Window(), Timestamp(), point, m_Game.Window().mapToGlobal(point), {},
                             QPoint(0, RoundToInt(notches * 120)));
    // Unlike the events above, this one is queued, and must be flushed to arrive before the frame
    // runs.
    Events::flushWindowSystemEvents();
    m_Game.Step();
}

ulong Fingers::Timestamp() const {
    return RoundToInt<ulong>(m_Game.Outside().UpTime() * 1000);
}
