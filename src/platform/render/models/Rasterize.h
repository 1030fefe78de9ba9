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
    const int left = std::max(0, int(std::ceil(std::min({a.x(), b.x(), c.x()}) - 0.5f)));
    const int right = std::min(size - 1, int(std::max({a.x(), b.x(), c.x()}) - 0.5f));
    const int low = std::max(0, int(std::ceil(std::min({a.y(), b.y(), c.y()}) - 0.5f)));
    const int high = std::min(size - 1, int(std::max({a.y(), b.y(), c.y()}) - 0.5f));
    const float perArea = 1 / area;
    constexpr float EDGE = -1e-5f;
    for (int y = low; y <= high; ++y) {
        const float dy = float(y) + 0.5f - a.y();
        for (int x = left; x <= right; ++x) {
            const float dx = float(x) + 0.5f - a.x();
            const float wb = (dx * (c.y() - a.y()) - dy * (c.x() - a.x())) * perArea;
            const float wc = (dy * (b.x() - a.x()) - dx * (b.y() - a.y())) * perArea;
            if (wb >= EDGE && wc >= EDGE && 1 - wb - wc >= EDGE) {
                plot(x, y, 1 - wb - wc, wb, wc);
            }
        }
    }
}
