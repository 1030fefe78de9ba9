#include "platform/render/SceneCamera.h"

#include <QQuickItem>
#include <QtMath>

#include "platform/render/Transform.h"
#include "platform/scene/Host.h"

namespace {
QQuickItem* StageOf(const QObject* object) {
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

float SceneCamera::PixelWidth() const {
    return std::max(1.0f, float(Stage()->width()));
}

float SceneCamera::PixelHeight() const {
    return std::max(1.0f, float(Stage()->height()));
}

QVector3D SceneCamera::WorldToScreen(QVector3D world) const {
    return WorldToViewport(world) * QVector3D(PixelWidth(), PixelHeight(), 1);
}

QVector3D SceneCamera::WorldToViewport(QVector3D world) const {
    return View().ToViewport(world);
}

QVector3D SceneCamera::ScreenToWorld(QVector2D screen, float depth) const {
    return View().FromViewport({screen.x() / PixelWidth(), screen.y() / PixelHeight(), depth});
}

Ray SceneCamera::ScreenToRay(QVector2D screen) const {
    const QVector3D origin = ScreenToWorld(screen, 0);
    return {origin, (ScreenToWorld(screen, farClip) - origin).normalized()};
}

QPointF SceneCamera::WorldToItem(QVector3D world, const QQuickItem* item) const {
    const QVector3D screen = WorldToScreen(world);
    return Stage()->mapToItem(item, QPointF(screen.x(), PixelHeight() - screen.y()));
}

ViewVolume SceneCamera::View() const {
    const Transform transform(this);
    return ViewFrom(transform.Position(), transform.Rotation());
}

ViewVolume SceneCamera::ShakenView() const {
    const Transform transform(this);
    return ViewFrom(transform.Position() + transform.Rotation() * m_ShakeOffset,
                    transform.Rotation() * Rotation::Euler(m_ShakeDegrees));
}

void SceneCamera::SetShake(QVector3D offset, QVector3D degrees) {
    m_ShakeOffset = offset;
    m_ShakeDegrees = degrees;
}

ViewVolume SceneCamera::ViewFrom(QVector3D position, const QQuaternion& rotation) const {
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
