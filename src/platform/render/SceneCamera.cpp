/*
 * Converts between the world, the screen and items for a camera that belongs to the nearest Qt
 * Quick item above it, its stage. Enabled cameras enter a shared list, in which Showing looks up
 * the one for an object's stage. The conversions all go through View, built afresh from the node's
 * transform and the stage's size, so nothing has to be updated when either changes.
 */
#include "platform/render/SceneCamera.h"

#include <QQuickItem>
#include <QtMath>

#include "platform/device/Display.h"
#include "platform/render/Transform.h"
#include "platform/scene/Host.h"

namespace {
QQuickItem* StageOf(const QObject* object) {
    // Goes up from the object's host and stops at the first item, so a nested stage wins over the
    // one around it.
    for (QObject* host = SceneObject::Of(object)->GetHost(); host; host = Host::Parent(host)) {
        if (auto* item = qobject_cast<QQuickItem*>(host)) {
            return item;
        }
    }
    return nullptr;
}
}  // namespace

SceneCamera* SceneCamera::Showing(const QObject* object) {
    const QQuickItem* stage = object ? StageOf(object) : nullptr;
    // The newest camera comes first in the list, so the one enabled last wins, and disabling it
    // brings back the one before.
    const auto found = std::ranges::find_if(
        s_Enabled, [stage](const SceneCamera* camera) { return camera && camera->Stage() == stage; });
    return found == s_Enabled.end() ? nullptr : found->data();
}

void SceneCamera::OnEnable() {
    s_Enabled.prepend(this);
}

void SceneCamera::OnDisable() {
    s_Enabled.removeAll(this);
}

QQuickItem* SceneCamera::Stage() const {
    return StageOf(this);
}

// The camera must have a stage. The rectangle begins at the stage's bottom left corner, so its
// topLeft() is where the viewport's (0, 0) lies. The size is at least 1 by 1, because others
// divide by it.
QRectF SceneCamera::ScreenArea() const {
    const QQuickItem* stage = Stage();
    const QRectF inWindow = stage->mapRectToScene(stage->boundingRect());
    return {Display::ToScreen(inWindow.bottomLeft()).toPointF(), inWindow.size().expandedTo({1, 1})};
}

float SceneCamera::PixelWidth() const {
    return float(ScreenArea().width());
}

float SceneCamera::PixelHeight() const {
    return float(ScreenArea().height());
}

QVector3D SceneCamera::WorldToScreen(QVector3D world) const {
    const QRectF area = ScreenArea();
    // The factor 1 passes the viewport's depth through unchanged.
    return QVector3D(area.topLeft()) +
           WorldToViewport(world) * QVector3D(float(area.width()), float(area.height()), 1);
}

QVector3D SceneCamera::WorldToViewport(QVector3D world) const {
    return View().ToViewport(world);
}

QVector3D SceneCamera::ScreenToWorld(QVector2D screen, float depth) const {
    const QRectF area = ScreenArea();
    const QVector2D share =
        (screen - QVector2D(area.topLeft())) / QVector2D(float(area.width()), float(area.height()));
    return View().FromViewport({share, depth});
}

Ray SceneCamera::ScreenToRay(QVector2D screen) const {
    const QVector3D origin = ScreenToWorld(screen, 0);
    // Two depths under the same screen point give the direction, so perspective and orthographic
    // views need no separate cases.
    return {origin, (ScreenToWorld(screen, farClip) - origin).normalized()};
}

QPointF SceneCamera::WorldToItem(QVector3D world, const QQuickItem* item) const {
    return item->mapFromScene(Display::ToWindow(WorldToScreen(world).toVector2D()));
}

ViewVolume SceneCamera::View() const {
    const Transform transform(this);
    return ViewFrom(transform.Position(), transform.Rotation());
}

// Only this view includes the shake; the conversions above use the steady one, so a shake does not
// move what a screen point refers to.
ViewVolume SceneCamera::ShakenView() const {
    const Transform transform(this);
    // The offset is turned with the camera and the extra rotation is applied on the right, so both
    // act along the camera's own axes.
    return ViewFrom(transform.Position() + transform.Rotation() * m_ShakeOffset,
                    transform.Rotation() * Rotation::Euler(m_ShakeDegrees));
}

void SceneCamera::SetShake(QVector3D offset, QVector3D degrees) {
    m_ShakeOffset = offset;
    m_ShakeDegrees = degrees;
}

ViewVolume SceneCamera::ViewFrom(QVector3D position, const QQuaternion& rotation) const {
    // In perspective this is half the height seen at distance 1: 60 degrees give 0.577, and a
    // stage of 1600 by 900 then has a half width of 1.026.
    const float halfHeight = orthographic ? orthographicSize : std::tan(qDegreesToRadians(fieldOfView) / 2);
    return {position,
            rotation * Vector::Right,
            rotation * Vector::Up,
            rotation * Vector::Forward,
            orthographic,
            {halfHeight * PixelWidth() / PixelHeight(), halfHeight},
            nearClip,
            farClip};
}
