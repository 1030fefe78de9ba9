/*
 * Draws a beam from its node towards what the held pointer points at. OnFrame casts a ray from the
 * camera, and its hit gives only the direction; ShootBeamInDir casts again from the start of the
 * beam, so that a collider nearer on that line stops it first. It then places both end nodes and
 * the line.
 */
#include "planet_ui/weather/MiningBeam.h"

#include <QQuickItem>

#include "platform/input/Input.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/SphereCollider.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"

namespace {
/// A beam that hits nothing is this many times as long as its direction.
constexpr float REACH_WITHOUT_HIT = 100;

std::optional<SphereCollider::Hit> CastInStage(const Ray& ray, const SceneObject& member) {
    return SphereCollider::Raycast(ray, SceneObject::Of(member.GetComponentInParents<QQuickItem>()));
}
}  // namespace

void MiningBeam::OnFrame() {
    const SceneCamera* camera = Input::IsPointerHeld() ? SceneCamera::Showing(this) : nullptr;
    if (const auto hit =
            camera ? CastInStage(camera->ScreenToRay(Input::PointerPosition()), *Object()) : std::nullopt) {
        const QVector3D start = Transform(this).Position();
        ShootBeamInDir(start, hit->point - start);
    }
}

void MiningBeam::ShootBeamInDir(QVector3D start, QVector3D dir) {
    // Normalized so that the offset is a true distance: a hit at 12 with an offset of 1 ends the
    // beam at 11.
    const Ray beam{start, Vector::Normalized(dir)};
    const auto hit = CastInStage(beam, *Object());
    const QVector3D end = hit ? beam.PointAt(hit->distance - beamEndOffset)
                              : Transform(this).Position() + dir * REACH_WITHOUT_HIT;

    Transform(m_BeamStart).SetPosition(start);
    Transform(m_BeamStart).LookAt(end);
    Transform(m_BeamEnd).SetPosition(end);
    Transform(m_BeamEnd).LookAt(start);
    m_Line->SetPoints({start, end});
    // Keeps the pattern from stretching with the beam: a length of 12 at a scale of 3 gives 4.
    m_Line->textureScale = start.distanceToPoint(end) / textureLengthScale;
    // The remainder keeps the offset between -1 and 1, however long the beam runs.
    m_Line->textureOffset = std::fmod(m_Line->textureOffset - FrameClock::Delta() * textureScrollSpeed, 1.0f);
}
