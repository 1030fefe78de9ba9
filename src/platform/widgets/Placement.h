#pragma once

#include <QQuickItem>
#include <QVector2D>

/// Where an item is, for the few places in which code moves one. Screen points are in pixels and offsets in
/// interface units, both with y upward.
namespace Placement {

QVector2D ScreenCenter(const QQuickItem* item);
/// Its `top()` is the lower edge on the screen, as y grows upward.
QRectF ScreenRect(const QQuickItem* item);
/// Moves an item that has no anchors so that its centre lies on the point.
void SetScreenCenter(QQuickItem* item, QVector2D screenPoint);

/// A displacement from the place that anchors or a layout give the item, which it does not disturb.
QVector2D Offset(const QQuickItem* item);
void SetOffset(QQuickItem* item, QVector2D offset);

/// Makes the item a child of the target and lets it fill that.
void Fill(QQuickItem* item, QQuickItem* target);

}  // namespace Placement
