#pragma once

#include <QVector2D>
#include <QVector3D>
#include <QVector4D>
#include <array>
#include <span>
#include <vector>

/// One corner of a triangle, laid out as the graphics card reads it.
struct MeshVertex {
    QVector3D position;
    QVector3D normal;
    QVector4D color{1, 1, 1, 1};
    /// Texture coordinates on a `quad` and on lines; elsewhere x marks what glows and y what ripples.
    QVector2D uv;
};

/// A triangle whose front is where (b - a) x (c - a) points.
using MeshTriangle = std::array<MeshVertex, 3>;

/// A finished model: indexed triangles with their light baked into the colours.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<quint32> indices;
    QVector3D center;
    float radius = 0;

    /// Joins equal corners and measures the bounding sphere.
    static MeshData FromTriangles(std::span<const MeshTriangle> triangles);
};
