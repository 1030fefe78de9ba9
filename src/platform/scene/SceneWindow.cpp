#include "platform/scene/SceneWindow.h"

#include <QCoreApplication>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgcontext_p.h>

#include "platform/device/Device.h"
#include "platform/device/Display.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/scene/CompiledScenes.h"
#include "platform/widgets/Widget.h"

namespace {

/// Reads the render context's own record of the textures that it made for pictures.
struct PictureTextures : QSGRenderContext {
    static qsizetype Count(QSGRenderContext& context) {
        return (context.*&PictureTextures::m_textures).size() +
               (context.*&PictureTextures::m_texturesToDelete).size();
    }
};

}  // namespace

void SceneWindow::PrepareQt(bool hasDisplay) {
    // The threaded loop would install an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    if (!hasDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QCoreApplication::setApplicationName("starstead");
    CompiledScenes::DropUnvouched(CompiledScenes::Folder());
}

SceneWindow::SceneWindow(QSize size, Drawing drawing) : m_Drawing(drawing) {
    setTitle("Starstead");
    setColor(Qt::black);
    resize(size);
    Display::SetSize(size);
    m_AnimationClock.install();
    Scene::Root()->Item()->setParentItem(contentItem());
    connect(this, &QQuickWindow::afterSynchronizing, this, &SceneWindow::DeleteReleasedTextures,
            Qt::DirectConnection);
    Device::OnOrientationChosen.Subscribe(this, [this] {
        if (Display::IsPortrait() != (Device::Orientation() == ScreenOrientation::Portrait)) {
            resize(height(), width());
        }
    });
}

SceneWindow::~SceneWindow() {
    CompiledScenes::Vouch(CompiledScenes::Folder());
}

void SceneWindow::Step(float seconds) {
    const Input::Frame frame;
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

qsizetype SceneWindow::PictureTextureCount() const {
    QSGRenderContext* context = QQuickWindowPrivate::get(this)->context;
    return context ? PictureTextures::Count(*context) : 0;
}

/// The textures of pictures that are no longer shown are deleted once the next picture has been taken over.
/// Qt does so when it draws the window, but not when it is grabbed, which is how a window that draws on
/// demand is drawn: without this each picture shown once would keep its texture for good.
void SceneWindow::DeleteReleasedTextures() {
    if (QSGRenderContext* context = QQuickWindowPrivate::get(this)->context) {
        context->endSync();
    }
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
