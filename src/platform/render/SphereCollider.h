#pragma once

#include "platform/render/Math3D.h"
#include "platform/scene/Component.h"

/// A sphere that rays can hit, in its node's own space.
class SphereCollider : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(QVector3D, center, QVector3D())
    SCENE_FIELD(float, radius, 0.5f)

    struct Hit {
        SphereCollider* collider = nullptr;
        QVector3D point;
        float distance = 0;
    };

    /// The nearest of the active colliders on or below `root` that the ray hits.
    static std::optional<Hit> Raycast(const Ray& ray, const SceneObject* root);

    QVector3D WorldCenter() const;
    float WorldRadius() const;
};
