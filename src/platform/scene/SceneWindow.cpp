#include "platform/scene/SceneWindow.h"

#include <QCoreApplication>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <QtQuick/private/qsgrenderloop_p.h>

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

/// Longer than any picture takes to draw.
constexpr std::chrono::seconds LONGEST_PICTURE(1);

}  // namespace

void SceneWindow::PrepareQt(bool hasDisplay, Drawing drawing) {
    // A window that draws all the time draws on a thread of its own, so that the game's thread is free to
    // take input while the rasteriser works on the picture; one that draws on demand draws when it is
    // grabbed, on the game's thread.
    qputenv("QSG_RENDER_LOOP", hasDisplay && drawing == Drawing::Continuous ? "threaded" : "basic");
    if (!hasDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QCoreApplication::setApplicationName("starstead");
    CompiledScenes::DropUnvouched(CompiledScenes::Folder());
}

bool SceneWindow::DrawsOnAThreadOfItsOwn() {
    return QSGRenderLoop::instance()->inherits("QSGThreadedRenderLoop");
}

SceneWindow::SceneWindow(QSize size, Drawing drawing) : m_Drawing(drawing) {
    setTitle("Starstead");
    setColor(Qt::black);
    resize(size);
    Display::SetSize(size);
    // QML's animations keep to the frame clock, not to the clock of the loop that draws.
    if (QAnimationDriver* driver = QSGRenderLoop::instance()->animationDriver()) {
        driver->uninstall();
    }
    m_AnimationClock.install();
    // The picture being drawn on the drawing thread, the game's thread does not wait for it with the next
    // one, and takes input meanwhile.
    connect(
        this, &QQuickWindow::beforeRendering, this,
        [this] { m_DrawingSince = std::chrono::steady_clock::now().time_since_epoch().count(); },
        Qt::DirectConnection);
    connect(
        this, &QQuickWindow::frameSwapped, this,
        [this] {
            m_DrawingSince = 0;
            QMetaObject::invokeMethod(this, &SceneWindow::SyncHeldPicture, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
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

/// A picture that was begun and never shown, as when the window was hidden as it was drawn, holds up the next
/// one no longer than a moment.
bool SceneWindow::IsDrawing() const {
    const std::chrono::steady_clock::rep since = m_DrawingSince;
    return since != 0 &&
           std::chrono::steady_clock::now().time_since_epoch() - std::chrono::steady_clock::duration(since) <
               LONGEST_PICTURE;
}

void SceneWindow::SyncHeldPicture() {
    if (std::exchange(m_IsPictureHeld, false)) {
        QEvent request(QEvent::UpdateRequest);
        QQuickWindow::event(&request);
    }
}

bool SceneWindow::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && m_Drawing == Drawing::OnDemand) {
        return true;
    }
    // Handing the next picture over would wait for the drawing thread to finish this one.
    if (event->type() == QEvent::UpdateRequest) {
        // A picture handed over now takes in whatever a held one would have shown.
        m_IsPictureHeld = IsDrawing();
        if (m_IsPictureHeld) {
            return true;
        }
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
    const bool changesFingers =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
        event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchEnd ||
        (event->type() == QEvent::TouchUpdate &&
         std::ranges::any_of(static_cast<QTouchEvent*>(event)->points(), [](const QEventPoint& point) {
             return point.state() == QEventPoint::Pressed || point.state() == QEventPoint::Released;
         }));
    const bool isHandled = QQuickWindow::event(event);
    if (changesFingers) {
        Q_EMIT FingersChanged();
    }
    return isHandled;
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
