#pragma once

#include <QElapsedTimer>
#include <QTimer>

class SceneWindow;

/// Steps a window at the target frame rate, and rests while it is minimised, hidden or suspended. A finger
/// that touches or leaves the window is answered by a frame at once, not at the next tick, so that what it
/// does is heard as it comes.
class RealTimeLoop : public QObject {
public:
    explicit RealTimeLoop(SceneWindow& window);

    /// Returns when the player quits, after the components have heard OnQuit.
    int Run();

private:
    void Step();
    void StepAtOnce();
    void FollowWindowState();

    SceneWindow& m_Window;
    QTimer m_Timer;
    QElapsedTimer m_SinceLastFrame;
    bool m_IsStepping = false;
};
