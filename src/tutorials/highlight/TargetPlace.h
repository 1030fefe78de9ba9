#pragma once

#include <QRectF>
#include <optional>

class QQuickItem;
class SceneObject;

/// Where an object is seen, in the coordinates of `space`: a control's area, or the point of a world object.
/// None for an object that is hidden or that no camera shows.
std::optional<QRectF> PlaceOfTarget(const SceneObject* target, const QQuickItem* space);
