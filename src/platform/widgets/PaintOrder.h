#pragma once

class QQuickItem;

/// Whether `upper` is painted over `lower`, by the items' stacking and order among their siblings; an item is
/// never painted over what it holds, nor over what holds it.
bool IsPaintedOver(const QQuickItem* upper, const QQuickItem* lower);
