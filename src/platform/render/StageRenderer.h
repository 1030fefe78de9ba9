#pragma once

#include <QElapsedTimer>
#include <utility>

#include "platform/scene/Component.h"

class DrawList;
class QQuick3DCustomCamera;
class QQuick3DViewport;
struct ViewVolume;

/// When a stage draws its picture, from what covers its window: kept apart from the stage so that it can be
/// followed frame by frame without drawing.
class PictureTiming {
public:
    enum class Cover {
        None,
        /// A curtain hides the window: only new meshes are drawn, now and then.
        Curtain,
        /// A lifted curtain still covers the window whole, so that what lies beneath catches up unseen.
        LiftedCurtain,
    };

    /// Whether the picture of `frame` is due; `hasNews` when built meshes wait that no picture has drawn.
    bool IsDue(Cover cover, qint64 frame, bool hasNews);
    /// The stage is shown from `frame`: its first picture behind a curtain waits as the later ones do.
    void Shown(qint64 frame) { m_ShownAtFrame = frame; }
    /// A picture was drawn in `frame`; answers the frame of the one before.
    qint64 Drawn(qint64 frame) { return std::exchange(m_LastPictureFrame, frame); }

private:
    qint64 m_LastPictureFrame = 0;
    qint64 m_ShownAtFrame = 0;
    /// Drew its picture beneath a lifted curtain that still covered the window.
    bool m_HasCaughtUp = false;
};

/// The heart of the kit's Stage: just before each picture it hands Qt the camera and whatever is in view.
///
/// Nodes hold the game's left-handed coordinates unchanged. The one conversion to Qt's right-handed space
/// is here, in a lens that mirrors the picture.
class StageRenderer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The view that Qt really draws. The stage itself only holds the nodes.
    SCENE_REF(QQuickItem, m_Picture)

    /// Whether the picture is drawn with smooth edges, for as long as this machine keeps up with them.
    SCENE_FIELD(bool, smoothEdges, true)

    StageRenderer();
    ~StageRenderer() override;

    /// For measurements, so that pictures are compared like for like: no stage gives up its smooth edges
    /// however slowly it draws.
    static void KeepSmoothEdges(bool keep) { s_KeepsSmoothEdges = keep; }
    /// The fewest samples to a pixel of any stage's picture since the last call, 1 without smooth edges; 0
    /// when none was drawn.
    static float TakeFewestSamples();
    /// The samples to a pixel of a Qt Quick 3D view's picture, as this rasteriser draws it. Call it while the
    /// window draws (as from beforeSynchronizing); until a window has drawn, a requested count is taken as it
    /// is.
    static float SamplesPerPixel(QQuickItem& view);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FollowWindow();
    bool IsPictureDue();
    void Prepare();
    void WatchPace();
    void SmoothEdges();
    void AimLens(const ViewVolume& view);

    static inline bool s_KeepsSmoothEdges = false;
    static inline float s_FewestSamples = 0;

    QQuick3DViewport* m_Stage = nullptr;
    QQuick3DCustomCamera* m_Lens = nullptr;
    std::unique_ptr<DrawList> m_List;
    QMetaObject::Connection m_BeforePicture;
    QMetaObject::Connection m_BeforeSync;
    QElapsedTimer m_SinceLastPicture;
    PictureTiming m_Timing;
    int m_SlowPictures = 0;
    /// Set for good once this machine has proved too slow to draw the stage with smooth edges.
    bool m_IsOverloaded = false;
    bool m_IsPictureDue = true;
    /// How many meshes the library had built when this stage last drew.
    size_t m_PicturedMeshes = 0;
};
