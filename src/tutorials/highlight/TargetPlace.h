#pragma once

#include <QRectF>
#include <QVariant>
#include <optional>
#include <vector>

class QQuickItem;
class SceneCamera;
class SceneObject;

/// Where an object is seen, in the coordinates of `space`: a control's area, or the point of a world object.
/// None for an object that is hidden or that no camera shows.
std::optional<QRectF> PlaceOfTarget(const SceneObject* target, const QQuickItem* space,
                                    const SceneCamera* camera = nullptr);

/// What the guide's texts must leave in view, in the coordinates of `space`: the buttons of the screen, both
/// arrows and what they point at. An object of the world, which is seen at a point, counts as `reach` across,
/// and reaches as far again above the point, where a building's sign stands.
std::vector<QRectF> PlacesToKeepClear(const QQuickItem& space, qreal reach);

/// Moves a line of text down from its home, as far as the middle of `item`'s parent, to the first place that
/// leaves `PlacesToKeepClear` in view; where there is none in the upper half it stays at home. The item's
/// `shift` property holds how far below its home it stands; the place is kept while it is clear and within
/// `steady` of the best one, so that the text does not follow every bob of an arrow. Answers whether its
/// place is clear.
bool StepAside(QQuickItem& item, qreal reach, qreal steady);

/// Whether a window, a dialog or a showpiece stands over the whole screen and keeps every touch from what
/// lies below.
bool IsScreenCovered();

// For both tutorial systems' arrows, which are PointingArrow items. The arrow is turned first; its tip then
// keeps clear of the target's area.
void MoveArrowTo(QQuickItem& arrow, const QRectF& targetArea);
/// Turns the arrow, clockwise from pointing right, so that its whole body, as far as it bobs, lies over as
/// little text and as few controls as can be: the preferred turn where it covers nothing but its target,
/// otherwise the first of the other sides that covers least. The choice is kept while the target stays where
/// it is, so that the arrow does not swing about. Then it is moved as `MoveArrowTo` does.
void PlaceArrowClear(QQuickItem& arrow, const QRectF& targetArea, const SceneObject* target,
                     double preferredDegrees);
/// The point of the window that it points at, as a list of x and y; null while it is hidden.
QVariant AimOfArrow(const QQuickItem& arrow);
