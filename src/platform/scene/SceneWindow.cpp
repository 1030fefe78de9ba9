#include "platform/scene/SceneWindow.h"

#include <QCoreApplication>
#include <QtQuick/private/qquickwindow_p.h>

#include "platform/device/Device.h"
#include "platform/device/Display.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widget.h"

void SceneWindow::PrepareQt(bool hasDisplay) {
    // The threaded loop would install an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    if (!hasDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QCoreApplication::setApplicationName("starstead");
}

SceneWindow::SceneWindow(QSize size, Drawing drawing) : m_Drawing(drawing) {
    setTitle("Starstead");
    setColor(Qt::black);
    resize(size);
    Display::SetSize(size);
    m_AnimationClock.install();
    Scene::Root()->Item()->setParentItem(contentItem());
    Device::OnOrientationChosen.Subscribe(this, [this] {
        if (Display::IsPortrait() != (Device::Orientation() == ScreenOrientation::Portrait)) {
            resize(height(), width());
        }
    });
}

SceneWindow::~SceneWindow() = default;

void SceneWindow::Step(float seconds) {
    Input::BeginFrame();
    Gestures::BeginFrame();
    Scene::Step(seconds);
    m_AnimationClock.Advance(seconds);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SettleLayouts();
}

void SceneWindow::SettleLayouts() {
    QQuickWindowPrivate::get(this)->polishItems();
}

bool SceneWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && m_Drawing == Drawing::OnDemand) {
        return true;
    }
    if (event->type() == QEvent::Resize) {
        Display::SetSize(size());
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        Gestures::NotePress(Display::ToScreen(static_cast<QPointerEvent*>(event)->point(0).position()));
    }
    // The wheel scrolls a list or zooms the world, never both.
    const bool isWheelOnInterface =
        event->type() == QEvent::Wheel &&
        Widget::At(Display::ToScreen(static_cast<QWheelEvent*>(event)->position()), Widget::Probe::Swipe);
    if (!isWheelOnInterface) {
        Input::Observe(*event);
    }
    return QQuickWindow::event(event);
}

void SceneWindow::AnimationClock::Advance(float seconds) {
    if (isRunning()) {
        m_Milliseconds += 1000.0 * seconds;
        advanceAnimation();
    }
}

void SceneWindow::AnimationClock::start() {
    m_Milliseconds = 0;
    QAnimationDriver::start();
}
