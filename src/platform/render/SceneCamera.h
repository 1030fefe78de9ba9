#pragma once

#include "platform/render/ViewVolume.h"
#include "platform/scene/Component.h"

/// Looks along its node's forward axis. A stage shows the camera in it that was enabled last. All the
/// conversions work without anything being drawn; screen points are in pixels, y upwards.
class SceneCamera : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The vertical angle of view in degrees.
    SCENE_FIELD(float, fieldOfView, 60)
    SCENE_FIELD(bool, orthographic, false)
    /// Half the height of an orthographic view.
    SCENE_FIELD(float, orthographicSize, 10)
    SCENE_FIELD(float, nearClip, 0.5f)
    SCENE_FIELD(float, farClip, 1000)

    /// The camera that shows a 3D object or a stage; none when its stage has no active camera.
    static SceneCamera* Showing(const QObject* object);

    float PixelWidth() const;
    float PixelHeight() const;

    /// z is the depth in front of the camera, negative behind it.
    QVector3D WorldToScreen(QVector3D world) const;
    /// As WorldToScreen, with x and y from 0 to 1.
    QVector3D WorldToViewport(QVector3D world) const;
    QVector3D ScreenToWorld(QVector2D screen, float depth) const;
    Ray ScreenToRay(QVector2D screen) const;
    /// Where a world point appears, in the coordinates of an interface item.
    QPointF WorldToItem(QVector3D world, const QQuickItem* item) const;

    ViewVolume View() const;
    /// The view as it is drawn. Picking and following do not feel the shake.
    ViewVolume ShakenView() const;
    void SetShake(QVector3D offset, QVector3D degrees);

    /// The stage that this camera stands in.
    QQuickItem* Stage() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where the stage lies, in screen points.
    QRectF ScreenArea() const;
    ViewVolume ViewFrom(QVector3D position, const QQuaternion& rotation) const;

    static inline QList<QPointer<SceneCamera>> s_Enabled;

    QVector3D m_ShakeOffset;
    QVector3D m_ShakeDegrees;
};
