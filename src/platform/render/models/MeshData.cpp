/*
 * Builds an indexed mesh by looking up each corner's bytes in a hash, and takes the middle of the
 * bounding box as the centre of the sphere. Without triangles the mesh stays empty with a radius
 * of 0.
 */
#include "platform/render/models/MeshData.h"

#include <QByteArrayView>
#include <QHash>
#include <algorithm>

MeshData MeshData::FromTriangles(std::span<const MeshTriangle> triangles) {
    MeshData mesh;
    if (triangles.empty()) {
        return mesh;
    }
    QHash<QByteArrayView, quint32> known;
    known.reserve(qsizetype(triangles.size()) * 2);
    QVector3D low = triangles[0][0].position;
    QVector3D high = low;
    for (const MeshTriangle& triangle : triangles) {
        for (const MeshVertex& corner : triangle) {
            // The key points into the caller's triangles, which stay put, and not into
            // `mesh.vertices`, which moves as it grows. Corners must match bit for bit: a normal
            // that differs in its last digit makes a new vertex.
            const QByteArrayView bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
            auto entry = known.find(bytes);
            if (entry == known.end()) {
                entry = known.insert(bytes, quint32(mesh.vertices.size()));
                mesh.vertices.push_back(corner);
            }
            mesh.indices.push_back(*entry);
            for (int axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], corner.position[axis]);
                high[axis] = std::max(high[axis], corner.position[axis]);
            }
        }
    }
    mesh.center = (low + high) / 2;
    // The radius needs the finished centre, hence a second pass.
    for (const MeshVertex& vertex : mesh.vertices) {
        mesh.radius = std::max(mesh.radius, vertex.position.distanceToPoint(mesh.center));
    }
    return mesh;
}
