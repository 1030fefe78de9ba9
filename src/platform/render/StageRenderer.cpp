#include "platform/render/StageRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QQuickWindow>
#include <QtGui/private/qrhi_p.h>
#include <QtQuick3D/private/qquick3dcustomcamera_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/FogTextures.h"
#include "platform/render/Models.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/models/ModelLibrary.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/SceneWindow.h"
#include "platform/widgets/Curtain.h"

namespace {
/// A picture that takes longer misses even the lower of the game's two frame rates.
constexpr qint64 SLOW_PICTURE_MILLISECONDS = 40;
constexpr int SLOW_PICTURES_IN_A_ROW = 20;
constexpr qint64 FRAMES_BETWEEN_PICTURES_BEHIND_CURTAIN = 8;

/// The sample counts that the rasteriser really draws. OpenGL gives the next count up for one it lacks, and
/// Qt reports every count up to the largest, so OpenGL itself is asked.
QList<int> SampleCounts(QQuickWindow& window) {
    QSGRendererInterface* renderer = window.rendererInterface();
    auto* context = static_cast<QOpenGLContext*>(
        renderer->getResource(&window, QSGRendererInterface::OpenGLContextResource));
    const bool canAsk = context && (context->format().version() >= qMakePair(4, 2) ||
                                    (context->isOpenGLES() && context->format().majorVersion() >= 3) ||
                                    context->hasExtension("GL_ARB_internalformat_query"));
    if (canAsk && context == QOpenGLContext::currentContext()) {
        QOpenGLExtraFunctions* gl = context->extraFunctions();
        GLint count = 0;
        gl->glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &count);
        std::vector<GLint> counts(size_t(std::max(count, 0)));
        gl->glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, count, counts.data());
        return {counts.begin(), counts.end()};
    }
    auto* rhi = static_cast<QRhi*>(renderer->getResource(&window, QSGRendererInterface::RhiResource));
    return rhi && !context ? rhi->supportedSampleCounts() : QList<int>{};
}

/// Empty until the window has drawn; the software rasteriser offers one sample or four.
const QList<int>& KnownSampleCounts(QQuickWindow& window) {
    static QList<int> known;
    if (known.isEmpty()) {
        known = SampleCounts(window);
    }
    return known;
}

std::optional<bool> TakesTwoSamples(QQuickWindow& window) {
    const QList<int>& counts = KnownSampleCounts(window);
    return counts.isEmpty() ? std::nullopt : std::optional(counts.contains(2));
}

/// OpenGL draws the next count up from one that it lacks.
float DrawnSamples(QQuickWindow& window, int requested) {
    const QList<int>& counts = KnownSampleCounts(window);
    const auto drawn = std::ranges::find_if(counts, [requested](int count) { return count >= requested; });
    return static_cast<float>(drawn == counts.end() ? requested : *drawn);
}

/// How much larger each way a supersampled picture is drawn, by quality.
float SupersampledScale(QQuick3DSceneEnvironment::QQuick3DEnvironmentAAQualityValues quality) {
    using Environment = QQuick3DSceneEnvironment;
    switch (quality) {
        case Environment::Medium: return 1.2f;
        case Environment::High: return 1.5f;
        case Environment::VeryHigh: return 2;
    }
    return 1;
}

}  // namespace

float StageRenderer::TakeFewestSamples() {
    return std::exchange(s_FewestSamples, 0.0f);
}

float StageRenderer::SamplesPerPixel(QQuickItem& view) {
    using Environment = QQuick3DSceneEnvironment;
    auto* viewport = qobject_cast<QQuick3DViewport*>(&view);
    const Environment* environment = viewport ? viewport->environment() : nullptr;
    if (!environment || !view.window()) {
        return 0;
    }
    switch (environment->antialiasingMode()) {
        case Environment::MSAA:
            // Qt's qualities are the sample counts that they ask for.
            return DrawnSamples(*view.window(), static_cast<int>(environment->antialiasingQuality()));
        case Environment::SSAA: return std::pow(SupersampledScale(environment->antialiasingQuality()), 2.0f);
        default: return 1;
    }
}

StageRenderer::StageRenderer() = default;

StageRenderer::~StageRenderer() = default;

void StageRenderer::OnCreate() {
    m_Stage = qobject_cast<QQuick3DViewport*>(Object()->GetHost());
    auto* picture = qobject_cast<QQuick3DViewport*>(m_Picture.get());
    if (!m_Stage || !picture) {
        return;
    }
    m_Stage->setFlag(QQuickItem::ItemHasContents, false);
    if (!Models::CanBeDrawn()) {
        picture->setFlag(QQuickItem::ItemHasContents, false);
        return;
    }
    // Qt gives a hidden view its buffers all the same, and keeps them, unless it leaves the window.
    picture->setParentItem(nullptr);
    // The planet's fog is the one stage that needs it, and painting it takes a few frames' time.
    CloudTexture::PaintAhead();
    auto* holder = new QQuick3DNode;
    holder->setParent(picture);
    holder->setParentItem(picture->scene());
    m_List = std::make_unique<DrawList>(holder);
    m_Lens = new QQuick3DCustomCamera;
    m_Lens->setParent(holder);
    m_Lens->setParentItem(holder);
    picture->setCamera(m_Lens);
    connect(m_Stage, &QQuickItem::windowChanged, this, &StageRenderer::FollowWindow);
    FollowWindow();
}

void StageRenderer::OnEnable() {
    m_Timing.Shown(FrameClock::FrameCount());
    if (m_List) {
        m_Picture->setParentItem(m_Stage);
    }
}

void StageRenderer::OnDisable() {
    if (QQuickItem* picture = m_Picture.get(); picture && m_List) {
        picture->setParentItem(nullptr);
    }
}

void StageRenderer::OnDestroy() {
    m_List.reset();
}

void StageRenderer::FollowWindow() {
    disconnect(m_BeforePicture);
    disconnect(m_BeforeSync);
    QQuickWindow* window = m_Stage->window();
    if (window && SceneWindow::DrawsOnAThreadOfItsOwn()) {
        // The nodes are set on the game's thread just before the picture goes to the drawing thread, which is
        // the one that can ask the rasteriser for its sample counts.
        m_BeforePicture = connect(window, &QQuickWindow::afterAnimating, this, &StageRenderer::Prepare);
        m_BeforeSync = connect(
            window, &QQuickWindow::beforeSynchronizing, this, [window] { KnownSampleCounts(*window); },
            Qt::DirectConnection);
    } else if (window) {
        // The window draws on the main thread, and this is the one signal that screenshots raise too.
        m_BeforePicture = connect(window, &QQuickWindow::beforeSynchronizing, this, &StageRenderer::Prepare);
    }
}

void StageRenderer::OnLateFrame() {
    m_IsPictureDue = m_List && IsPictureDue();
    if (m_IsPictureDue) {
        m_Picture->update();
    }
}

/// Behind a curtain the picture is drawn only now and then, and only once new meshes have been built, so that
/// they reach the rasteriser a few at a time and not all in the frame that lifts the curtain.
bool PictureTiming::IsDue(Cover cover, qint64 frame, bool hasNews) {
    if (cover != Cover::Curtain) {
        // Beneath a lifted curtain one picture catches up; the next waits until the curtain begins to fade,
        // as nobody could see it.
        const bool isCaughtUp = std::exchange(m_HasCaughtUp, cover == Cover::LiftedCurtain);
        return !(isCaughtUp && m_HasCaughtUp);
    }
    m_HasCaughtUp = false;
    // A new stage's first picture, which makes its buffers and shaders, keeps out of the frame that made it.
    const qint64 since = std::max(m_LastPictureFrame, m_ShownAtFrame);
    return hasNews && frame >= since + FRAMES_BETWEEN_PICTURES_BEHIND_CURTAIN;
}

bool StageRenderer::IsPictureDue() {
    using Cover = PictureTiming::Cover;
    const QQuickWindow* window = m_Stage->window();
    const Cover cover = Curtain::IsDrawn(window)            ? Cover::Curtain
                        : Curtain::IsLiftedButWhole(window) ? Cover::LiftedCurtain
                                                            : Cover::None;
    const bool hasNews = Models::Library().BuiltCount() != m_PicturedMeshes || m_List->LeftReadyMeshesOut();
    if (!m_Timing.IsDue(cover, FrameClock::FrameCount(), hasNews)) {
        return false;
    }
    m_PicturedMeshes = Models::Library().BuiltCount();
    return true;
}

void StageRenderer::Prepare() {
    if (!IsActiveAndEnabled() || !m_IsPictureDue) {
        return;
    }
    SmoothEdges();
    if (const SceneCamera* camera = SceneCamera::Showing(this)) {
        m_List->Begin(camera->ShakenView(), !Curtain::IsDrawn(m_Stage->window()));
        AimLens(m_List->View());
        Drawable::DrawAll(m_Stage->scene(), *m_List);
    }
    m_List->End();
    WatchPace();
}

void StageRenderer::WatchPace() {
    const bool followsLast = m_Timing.Drawn(FrameClock::FrameCount()) + 1 >= FrameClock::FrameCount();
    const bool isSlow =
        m_SinceLastPicture.isValid() && m_SinceLastPicture.elapsed() > SLOW_PICTURE_MILLISECONDS;
    m_SinceLastPicture.start();
    m_SlowPictures = followsLast && isSlow ? m_SlowPictures + 1 : 0;
    if (m_SlowPictures >= SLOW_PICTURES_IN_A_ROW && !s_KeepsSmoothEdges) {
        m_IsOverloaded = true;
    }
}

/// Two samples to a pixel: the game's one setting for smooth edges. Where the rasteriser cannot take two, the
/// picture is drawn half as large again each way, 2.25 samples to a pixel; on the software rasteriser that is
/// cheaper than the four samples that it would take instead.
void StageRenderer::SmoothEdges() {
    using Environment = QQuick3DSceneEnvironment;
    Environment* environment = qobject_cast<QQuick3DViewport*>(m_Picture.get())->environment();
    if (!smoothEdges || m_IsOverloaded) {
        environment->setAntialiasingMode(Environment::NoAA);
    } else {
        const bool takesTwo = TakesTwoSamples(*m_Stage->window()).value_or(true);
        environment->setAntialiasingMode(takesTwo ? Environment::MSAA : Environment::SSAA);
        environment->setAntialiasingQuality(takesTwo ? Environment::Medium : Environment::High);
    }
    const float samples = SamplesPerPixel(*m_Picture);
    s_FewestSamples = s_FewestSamples > 0 ? std::min(s_FewestSamples, samples) : samples;
}

void StageRenderer::AimLens(const ViewVolume& view) {
    // Qt's cameras look along -z. Turned round to look along +z, the lens sees left and right exchanged.
    m_Lens->setPosition(view.position);
    m_Lens->setRotation(QQuaternion::fromAxes(-view.right, view.up, -view.forward));
    const QVector2D half = view.halfSize * (view.orthographic ? 1 : view.nearClip);
    QMatrix4x4 projection;
    if (view.orthographic) {
        projection.ortho(half.x(), -half.x(), -half.y(), half.y(), view.nearClip, view.farClip);
    } else {
        projection.frustum(half.x(), -half.x(), -half.y(), half.y(), view.nearClip, view.farClip);
    }
    m_Lens->setProjection(projection);
}
