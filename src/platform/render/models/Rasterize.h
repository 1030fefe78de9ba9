#pragma once

#include <QVector3D>
#include <algorithm>
#include <cmath>

/// Calls `plot(x, y, wa, wb, wc)` for every pixel of a square image whose centre lies in the triangle,
/// with the weights of the three corners there. The corners' z is not looked at.
template <typename Plot>
void Rasterize(QVector3D a, QVector3D b, QVector3D c, int size, Plot plot) {
    const float area = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
    if (std::abs(area) < 1e-6f) {
        return;
    }
    // Each corner's weight is its value at `a` plus these for each pixel away from `a`.
    const QVector3D perColumn = QVector3D(b.y() - c.y(), c.y() - a.y(), a.y() - b.y()) / area;
    const QVector3D perRow = QVector3D(c.x() - b.x(), a.x() - c.x(), b.x() - a.x()) / area;
    const int lastRow = std::min(size - 1, int(std::max({a.y(), b.y(), c.y()}) + 0.5f) - 1);
    for (int y = std::max(0, int(std::min({a.y(), b.y(), c.y()}) + 0.5f)); y <= lastRow; ++y) {
        const QVector3D atColumnZero =
            QVector3D(1, 0, 0) + perRow * (float(y) + 0.5f - a.y()) + perColumn * (0.5f - a.x());
        float left = 0;
        auto right = float(size - 1);
        for (int corner = 0; corner < 3; ++corner) {
            if (perColumn[corner] > 0) {
                left = std::max(left, -atColumnZero[corner] / perColumn[corner]);
            } else if (perColumn[corner] < 0) {
                right = std::min(right, -atColumnZero[corner] / perColumn[corner]);
            }
        }
        // A hair's width more on both sides, so that rounding opens no seam between neighbours.
        for (int x = int(std::min(left, float(size)) + 0.999f); float(x) <= right + 0.001f; ++x) {
            const QVector3D weights = atColumnZero + perColumn * float(x);
            plot(x, y, weights.x(), weights.y(), weights.z());
        }
    }
}
