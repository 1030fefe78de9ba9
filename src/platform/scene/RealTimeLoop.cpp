#include "platform/scene/RealTimeLoop.h"

#include <QGuiApplication>
#include <csignal>

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneWindow.h"

namespace {

volatile std::sig_atomic_t s_IsAskedToEnd = 0;

}  // namespace

RealTimeLoop::RealTimeLoop(SceneWindow& window) : m_Window(window) {
    m_Timer.setTimerType(Qt::PreciseTimer);
    m_SinceLastFrame.start();
    connect(&m_Timer, &QTimer::timeout, this, &RealTimeLoop::Step);
    connect(&window, &SceneWindow::FingersChanged, this, &RealTimeLoop::StepAtOnce, Qt::QueuedConnection);
    connect(&window, &QWindow::visibilityChanged, this, &RealTimeLoop::FollowWindowState);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &RealTimeLoop::FollowWindowState);
    Device::OnQuitRequested.Subscribe(this, [] { QCoreApplication::exit(); });
    // Ctrl+C and a desktop's logout save the game like any other way of quitting.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, [](int) { s_IsAskedToEnd = 1; });
    }
}

int RealTimeLoop::Run() {
    m_SinceLastFrame.start();
    m_Timer.start(0);
    const int status = QGuiApplication::exec();
    Lifecycle::Get().AnnounceQuit();
    return status;
}

void RealTimeLoop::Step() {
    if (s_IsAskedToEnd != 0) {
        QCoreApplication::exit();
        return;
    }
    // A frame that waits for something, as a long save does, may take events meanwhile.
    if (m_IsStepping) {
        return;
    }
    const auto seconds = static_cast<float>(static_cast<double>(m_SinceLastFrame.nsecsElapsed()) * 1e-9);
    m_SinceLastFrame.start();
    if (Device::HasFocus()) {
        m_IsStepping = true;
        m_Window.Step(seconds);
        m_IsStepping = false;
    }
    if (const int interval = 1000 / std::max(Device::TargetFrameRate(), 1); interval != m_Timer.interval()) {
        m_Timer.setInterval(interval);
    }
}

/// Each frame sees one change of the fingers, and a move that came before it has a frame of its own.
void RealTimeLoop::StepAtOnce() {
    constexpr int MOST_FRAMES = 3;
    for (int frame = 0; frame < MOST_FRAMES && Input::AreFingersComing() && !m_IsStepping; ++frame) {
        Step();
    }
    if (m_Timer.isActive()) {
        m_Timer.start();
    }
}

void RealTimeLoop::FollowWindowState() {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    const bool isAway = m_Window.visibility() == QWindow::Hidden ||
                        m_Window.visibility() == QWindow::Minimized || state == Qt::ApplicationSuspended ||
                        state == Qt::ApplicationHidden;
    Device::SetInForeground(!isAway);
}
