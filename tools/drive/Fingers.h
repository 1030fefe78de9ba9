#pragma once

#include <QKeySequence>
#include <QPointingDevice>
#include <functional>

class DrivenGame;

/// Real pointer and key events, put in where the window system would, with frames running in between. Points
/// are in the window's pixels, y downward, as on a screenshot.
class Fingers {
public:
    /// The places of all fingers at one moment.
    using Pose = QList<QPointF>;

    explicit Fingers(DrivenGame& game);

    void Tap(QPointF point) { Stroke({{point}}, 0); }
    /// One finger that rests before it lifts, so that nothing is flicked.
    void Drag(QPointF from, QPointF to, double seconds = 0.3);
    /// Lands on the first pose, passes through the others taking this long for each, rests and lifts.
    void Stroke(const QList<Pose>& poses, double secondsPerPose, double restSeconds = 0);
    /// One finger that rests on the point. `whileDown` runs at the first and at the last frame that it is
    /// down.
    void Hold(QPointF point, double seconds, const std::function<void()>& whileDown);

    void Press(QKeyCombination key, const QString& text = {});
    void SetKeyDown(QKeyCombination key, bool isDown, const QString& text = {});
    void TurnWheel(QPointF point, double notches);

private:
    void Put(const Pose& pose, QEventPoint::State state);
    ulong Timestamp() const;

    DrivenGame& m_Game;
    QPointingDevice m_TouchScreen;
};
