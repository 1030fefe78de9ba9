/*
 * Converts points between the world and the view's 0 to 1 range, and tests spheres against the
 * view, by measuring offsets along its three axes.
 */
#include "platform/render/ViewVolume.h"

#include <cmath>

QVector3D ViewVolume::ToViewport(QVector3D world) const {
    const QVector3D offset = world - position;
    const float depth = QVector3D::dotProduct(offset, forward);
    // Depth 0 counts as 1 to avoid dividing by zero; in perspective a negative depth mirrors x and
    // y, so callers must look at z too.
    const QVector2D size = halfSize * 2 * (orthographic || depth == 0 ? 1 : depth);
    return {0.5f + QVector3D::dotProduct(offset, right) / size.x(),
            0.5f + QVector3D::dotProduct(offset, up) / size.y(), depth};
}

QVector3D ViewVolume::FromViewport(QVector3D viewport) const {
    const QVector2D size = halfSize * 2 * (orthographic ? 1 : viewport.z());
    return position + forward * viewport.z() + right * ((viewport.x() - 0.5f) * size.x()) +
           up * ((viewport.y() - 0.5f) * size.y());
}

bool ViewVolume::Sees(QVector3D center, float radius) const {
    const QVector3D offset = center - position;
    const float depth = QVector3D::dotProduct(offset, forward);
    const auto within = [&](QVector3D axis, float half) {
        // The root widens the radius for the slant of the side plane: half 1, depth 10 and radius
        // 1 reach about 11.41 along the axis.
        const float reach = orthographic ? half + radius : half * depth + radius * std::sqrt(1 + half * half);
        return std::abs(QVector3D::dotProduct(offset, axis)) <= reach;
    };
    return within(right, halfSize.x()) && within(up, halfSize.y()) && depth + radius >= nearClip &&
           depth - radius <= farClip;
}
