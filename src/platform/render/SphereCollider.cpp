/*
 * Tests a ray against spheres in world space and keeps the closest hit; each sphere's center and
 * radius pass through its node's matrix first.
 */
#include "platform/render/SphereCollider.h"

#include "platform/render/Transform.h"

std::optional<SphereCollider::Hit> SphereCollider::Raycast(const Ray& ray, const SceneObject* root) {
    std::optional<Hit> nearest;
    for (SphereCollider* collider : root->GetComponentsInChildren<SphereCollider>(Include::ActiveOnly)) {
        const std::optional<float> distance = ray.HitSphere(collider->WorldCenter(), collider->WorldRadius());
        if (distance && collider->IsActiveAndEnabled() && (!nearest || *distance < nearest->distance)) {
            nearest = Hit{collider, ray.PointAt(*distance), *distance};
        }
    }
    return nearest;
}

QVector3D SphereCollider::WorldCenter() const {
    return Transform(this).ToWorld(center);
}

float SphereCollider::WorldRadius() const {
    // A sphere stays round under uneven scaling: with a largest scale of 4, radius 0.5 becomes 2.
    return radius * LargestScale(Transform(this).Matrix());
}
