/*
 * Draws a mesh on the CPU: its corners are turned to the view and fitted to a square, and its
 * triangles are filled through a depth buffer. The picture is made three times too large and then
 * scaled down, which smooths the edges.
 */
#include "platform/render/models/ModelPainter.h"

#include <limits>

#include "platform/render/Math3D.h"
#include "platform/render/models/LightBaker.h"
#include "platform/render/models/Rasterize.h"

namespace {
constexpr int OVERSAMPLING = 3;
constexpr float FILLED_SHARE = 0.96f;

/// The mesh's corners in pixels, with z growing away from the viewer.
std::vector<QVector3D> Project(const MeshData& mesh, const QQuaternion& toView, int size) {
    std::vector<QVector3D> points;
    QVector2D low(1e9f, 1e9f);
    QVector2D high = -low;
    for (const MeshVertex& vertex : mesh.vertices) {
        // Image rows run downwards, so y is flipped.
        const QVector3D p = points.emplace_back(toView * vertex.position * QVector3D(1, -1, 1));
        low = {std::min(low.x(), p.x()), std::min(low.y(), p.y())};
        high = {std::max(high.x(), p.x()), std::max(high.y(), p.y())};
    }
    // One scale for both axes keeps the proportions, and the 0.001 avoids a division by zero for a
    // mesh without extent. For size 300 and a largest extent of 2 it is 144, so x from 0 to 2
    // lands on 6 to 294.
    const float scale =
        float(size) * FILLED_SHARE / std::max({high.x() - low.x(), high.y() - low.y(), 0.001f});
    for (QVector3D& point : points) {
        point = (point - QVector3D((low + high) / 2)) * scale + QVector3D(1, 1, 0) * (float(size) / 2);
    }
    return points;
}

// Adding 0.5 rounds, so 0.5 becomes 128; the clamp holds overbright light at 255. Alpha is dropped
// and the pixel is opaque.
QRgb ToRgb(QVector4D color) {
    const auto channel = [](float value) { return std::clamp(int(value * 255 + 0.5f), 0, 255); };
    return qRgb(channel(color.x()), channel(color.y()), channel(color.z()));
}
}  // namespace

QImage PaintModel(const MeshData& mesh, int size, bool needsLight, ModelPose pose) {
    const int large = size * OVERSAMPLING;
    const QQuaternion toView = Rotation::Euler(pose.pitch, pose.yaw, 0).inverted();
    const std::vector<QVector3D> points = Project(mesh, toView, large);
    // The sun keeps its place on the screen whatever the pose.
    const QQuaternion toDaylight = Rotation::Look(-Daylight::ToViewer()) * toView;
    const auto colorOf = [&](quint32 index) {
        const MeshVertex& vertex = mesh.vertices[index];
        // Corners with a u of 1 or more keep their own colour unlit.
        const bool lit = needsLight && vertex.uv.x() < 1;
        return vertex.color *
               QVector4D(lit ? Daylight::On(toDaylight * vertex.normal, 1, 1) : Vector::One, 1);
    };

    QImage image(large, large, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    std::vector<float> depths(size_t(large * large), std::numeric_limits<float>::max());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const quint32* corner = &mesh.indices[i];
        const std::array at{points[corner[0]], points[corner[1]], points[corner[2]]};
        const std::array color{colorOf(corner[0]), colorOf(corner[1]), colorOf(corner[2])};
        Rasterize(at[0], at[1], at[2], large, [&](int x, int y, float wa, float wb, float wc) {
            const size_t pixel = size_t(y * large + x);
            const float depth = at[0].z() * wa + at[1].z() * wb + at[2].z() * wc;
            // The nearest surface wins whatever the order of the triangles; pixels that none
            // covers stay transparent.
            if (depth < depths[pixel]) {
                depths[pixel] = depth;
                pixels[pixel] = ToRgb(color[0] * wa + color[1] * wb + color[2] * wc);
            }
        });
    }
    return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
