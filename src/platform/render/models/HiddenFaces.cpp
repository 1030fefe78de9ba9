/*
 * Draws the model from eight lines of sight and keeps the triangles that win at least one pixel in
 * one of them. SeenByPlanetCamera fits the model's bounding sphere into the picture, MarkSeen
 * fills a fresh depth picture for each line, and the marks in `seen` add up over all eight. The
 * kept triangles stay in their order.
 */
#include "platform/render/models/HiddenFaces.h"

#include <limits>

#include "platform/render/Math3D.h"
#include "platform/render/models/Rasterize.h"

namespace {
constexpr int PICTURE_SIZE = 320;

struct Pixel {
    float depth = std::numeric_limits<float>::max();
    int triangle = -1;
};

/// Pitch and yaw of the lines of sight through the middle, edges and corners of a wide screen.
constexpr std::array<QVector2D, 8> SIGHT_LINES{
    {{25, 15}, {25, 45}, {25, 75}, {44, 45}, {44, 4}, {44, 86}, {66, 10}, {66, 80}}};

void MarkSeen(const std::vector<MeshTriangle>& triangles, const QMatrix4x4& toPicture,
              std::vector<bool>& seen) {
    std::vector<Pixel> nearest(size_t(PICTURE_SIZE) * PICTURE_SIZE);
    for (size_t index = 0; index < triangles.size(); ++index) {
        const QVector3D a = toPicture.map(triangles[index][0].position);
        const QVector3D b = toPicture.map(triangles[index][1].position);
        const QVector3D c = toPicture.map(triangles[index][2].position);
        // Depth grows away from the viewer, so a front that faces the picture has a negative z
        // here. Triangles turned away neither show nor hide others.
        if (QVector3D::crossProduct(b - a, c - a).z() < 0) {
            Rasterize(a, b, c, PICTURE_SIZE, [&](int x, int y, float wa, float wb, float wc) {
                Pixel& pixel = nearest[size_t(y * PICTURE_SIZE + x)];
                if (const float depth = a.z() * wa + b.z() * wb + c.z() * wc; depth < pixel.depth) {
                    pixel = {depth, int(index)};
                }
            });
        }
    }
    // Read only after all triangles are drawn, since a later one can still take a pixel from an
    // earlier one.
    for (const Pixel& pixel : nearest) {
        if (pixel.triangle >= 0) {
            seen[size_t(pixel.triangle)] = true;
        }
    }
}
}  // namespace

std::vector<MeshTriangle> SeenByPlanetCamera(const std::vector<MeshTriangle>& triangles) {
    const MeshData bounds = MeshData::FromTriangles(triangles);
    std::vector<bool> seen(triangles.size());
    for (const QVector2D line : SIGHT_LINES) {
        // The step written last works first: centre the model, turn it, shrink it to -1 to 1,
        // shift it to 0 to 2 and enlarge it to 0 to 320.
        QMatrix4x4 toPicture;
        toPicture.scale(PICTURE_SIZE / 2.0f);
        toPicture.translate(1, 1, 0);
        toPicture.scale(1 / bounds.radius);
        toPicture.rotate(Rotation::Euler(line.x(), line.y(), 0).inverted());
        toPicture.translate(-bounds.center);
        MarkSeen(triangles, toPicture, seen);
    }
    std::vector<MeshTriangle> kept;
    for (size_t index = 0; index < triangles.size(); ++index) {
        if (seen[index]) {
            kept.push_back(triangles[index]);
        }
    }
    return kept;
}
