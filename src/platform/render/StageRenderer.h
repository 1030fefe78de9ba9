#pragma once

#include <QElapsedTimer>

#include "platform/scene/Component.h"

class DrawList;
class QQuick3DCustomCamera;
class QQuick3DViewport;
struct ViewVolume;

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
    qint64 m_LastPictureFrame = 0;
    qint64 m_ShownAtFrame = 0;
    int m_SlowPictures = 0;
    /// Set for good once this machine has proved too slow to draw the stage with smooth edges.
    bool m_IsOverloaded = false;
    bool m_IsPictureDue = true;
    /// How many meshes the library had built when this stage last drew.
    size_t m_PicturedMeshes = 0;
};
