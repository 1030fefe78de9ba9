#pragma once

#include <QList>
#include <QPoint>
#include <QVector3D>

/// The geometry of a planet: hexagons in columns, the even ones shifted by half a region along z.
namespace HexGrid {

inline constexpr float sTileWidth = 21.5f;
inline constexpr float sTileHeight = 18.820507f;

QVector3D WorldPosition(int x, int y);
/// The cell under a point of the ground, taking each cell as a rectangle.
QPoint CellAt(const QVector3D& position);
/// The cells at a distance from a centre, starting above it and going towards higher x. They may lie outside
/// any map.
QList<QPoint> Ring(QPoint center, int distance);
/// The number of steps from region to neighbouring region between two cells.
int Distance(QPoint from, QPoint to);

}  // namespace HexGrid
