#pragma once

#include <QQuickItem>
#include <QVariant>

#include "platform/widgets/Widget.h"

class Label;

/// Finds what a script names on the screen. A target is a point [x, y], an object's name, a visible text, the
/// key of a visible text, or "~" and a part of a visible text.
namespace Targets {

/// The active items that the name means, in scene order.
QList<QQuickItem*> Find(const QString& name);
/// The labels that are active, not faded out, on the screen and not scrolled out of sight.
QList<Label*> VisibleLabels();
bool IsVisible(const QQuickItem* item);

/// Why a finger cannot use the item; empty if it can.
QString WhyNotTouchable(QQuickItem* item, Widget::Probe probe = Widget::Probe::Tap);
/// Where to put a finger; throws StepFailure if the target is absent, off screen, disabled or covered.
QPointF TouchPoint(const QVariant& target);
QPointF CenterOf(const QQuickItem* item);

}  // namespace Targets
