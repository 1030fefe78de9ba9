#include "world/regions/HexGrid.h"

#include "platform/scene/Maths.h"

namespace {

constexpr float COLUMN_SPACING = HexGrid::sTileWidth * 0.75f;

/// The six sides of a ring, as steps of one column and of half a row.
constexpr std::array<QPoint, 6> sDirectionalWalkers{{{1, -1}, {0, -2}, {-1, -1}, {-1, 1}, {0, 2}, {1, 1}}};

bool IsShifted(int x) {
    return x % 2 == 0;
}

}  // namespace

QVector3D HexGrid::WorldPosition(int x, int y) {
    return {COLUMN_SPACING * static_cast<float>(x), 0,
            sTileHeight * (static_cast<float>(y) + (IsShifted(x) ? 0.5f : 0))};
}

QPoint HexGrid::CellAt(const QVector3D& position) {
    const int x = RoundToInt(position.x() / COLUMN_SPACING);
    return {x, RoundToInt((position.z() - (IsShifted(x) ? sTileHeight / 2 : 0)) / sTileHeight)};
}

QList<QPoint> HexGrid::Ring(QPoint center, int distance) {
    if (distance == 0) {
        return {center};
    }
    QList<QPoint> cells;
    QPoint walker(center.x(), 2 * (center.y() + distance) + (IsShifted(center.x()) ? 1 : 0));
    for (const QPoint side : sDirectionalWalkers) {
        for (int step = 0; step < distance; ++step, walker += side) {
            cells.append({walker.x(), walker.y() >> 1});
        }
    }
    return cells;
}

int HexGrid::Distance(QPoint from, QPoint to) {
    // In half rows a step to a side column moves one, a step along the column two.
    const auto halfRow = [](QPoint cell) { return 2 * cell.y() + (IsShifted(cell.x()) ? 1 : 0); };
    const int across = std::abs(from.x() - to.x());
    const int along = std::abs(halfRow(from) - halfRow(to));
    return across + std::max(0, (along - across) / 2);
}
