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
/// arrows and what they point at, and what registers itself to be kept in view (`KeepInView`), such as the
/// open menu of a region, and last, from `givingWayFrom`, those that may give way, such as the badges of
/// buildings and the rings of planets. An object of the world, which is seen at a point, counts as `reach`
/// across, and reaches as far again above the point, where a building's sign stands. The caller knows that no
/// window covers the screen.
struct PlacesKeptClear {
    std::vector<QRectF> places;
    std::size_t givingWayFrom = 0;
};
PlacesKeptClear PlacesToKeepClear(const QQuickItem& space, qreal reach);

/// Moves a line of text from its home to the nearest place that leaves `PlacesToKeepClear` in view: down from
/// its home, or from beside either edge of `item`'s parent at that height, as far as three quarters down the
/// parent; where the signs leave no such place, to the nearest that leaves the rest in view, as far as the
/// middle; where there is none it stays at home. The item's `sideShift` and `shift` properties hold how far
/// right of and below its home it stands; the place is kept while it is clear and within `steady` of the best
/// one, so that the text does not follow every bob of an arrow. Answers whether its place is clear.
/// `onlyWhereAllIsClear` is for a text that can give way: its place must leave the signs in view too.
bool StepAside(QQuickItem& item, qreal reach, qreal steady, bool onlyWhereAllIsClear = false);

/// Whether a window, a dialog or a showpiece stands over the whole screen and keeps every touch from what
/// lies below.
bool IsScreenCovered();
/// Whether the screen that holds `item` has faded it out, as the planet's does while it loads: it is neither
/// seen nor tapped.
bool IsFadedOut(const QQuickItem* item);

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
