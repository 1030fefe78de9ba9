/*
 * Works out which parts of the screen the enabled signs take up, so that other things can be laid
 * out around them. Signs enter and leave a shared list as they are enabled and disabled, and a
 * query walks that list. A sign that is a control gives its own rectangle, while one in the world
 * is projected through the camera that shows it. Nothing is cached, so each query reflects the
 * camera and the scene at that moment.
 */
#include "tutorials/highlight/KeepInView.h"

#include <QQuickItem>
#include <QtMath>
#include <cmath>

#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "tutorials/highlight/TargetPlace.h"

namespace {

/// Points round the sign's edge, enough for the box round them to fit a disc seen at a slant; a disc that
/// faces the camera needs only its four sides.
constexpr int EDGE_POINTS_AT_A_SLANT = 12;
constexpr int EDGE_POINTS_FACING = 4;

}  // namespace

void KeepInView::OnEnable() {
    s_Shown.append(this);
}

void KeepInView::OnDisable() {
    s_Shown.removeAll(this);
}

std::optional<QRectF> KeepInView::PlaceIn(const QQuickItem& space) const {
    if (!Object()->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    std::optional<QRectF> place;
    if (const QQuickItem* control = Object()->Item()) {
        if (control->isVisible() && !IsFadedOut(control)) {
            place = control->mapRectToItem(&space, control->boundingRect());
        }
    } else {
        place = PlaceOfSign(space);
    }
    const QRectF screen({}, space.size());
    // Partly on the screen is enough, and the box is returned whole rather than cut. An empty box
    // intersects nothing, so a control without any area is left out.
    return place && place->intersects(screen) ? place : std::nullopt;
}

std::optional<QRectF> KeepInView::PlaceOfSign(const QQuickItem& space) const {
    const SceneCamera* camera = SceneCamera::Showing(Object()->GetHost());
    if (!camera) {
        return std::nullopt;
    }
    const Transform sign(Object());
    const QVector3D centre = sign.Position();
    // A depth of zero or less means that the centre is not in front of the camera, where
    // projecting it would give a meaningless place.
    if (camera->WorldToScreen(centre).z() <= 0) {
        return std::nullopt;
    }
    const Transform eye(camera);
    // A ring is traced along its own axes, so its box narrows as it tilts away; a badge is traced
    // along the camera's, so it stays round from every side.
    const QVector3D across = m_Flat ? sign.Right() : eye.Right();
    const QVector3D upwards = m_Flat ? sign.Up() : eye.Up();
    QRectF place(camera->WorldToItem(centre, &space), QSizeF());
    const int points = m_Flat ? EDGE_POINTS_AT_A_SLANT : EDGE_POINTS_FACING;
    for (int point = 0; point < points; ++point) {
        // Four points fall at 0, 90, 180 and 270 degrees, just where a circle touches its box;
        // twelve stand 30 degrees apart.
        const double turn = 2 * M_PI * point / points;
        const QVector3D edge = centre + m_Radius * (static_cast<float>(std::cos(turn)) * across +
                                                    static_cast<float>(std::sin(turn)) * upwards);
        // The tiny size matters: united() ignores a rectangle whose width and height are both
        // zero, so a bare point would not widen the box.
        place = place.united(QRectF(camera->WorldToItem(edge, &space), QSizeF(0.01, 0.01)));
    }
    // Of a ring, what matters is what it rings: the box that fits inside it. A text may graze its edge.
    if (m_Flat) {
        // Scaled about its middle by about 0.707: a box 100 wide becomes 70.7 wide and starts 35.4
        // to the left of the middle.
        const QPointF middle = place.center();
        place =
            QRectF(middle - QPointF(place.width(), place.height()) * M_SQRT1_2 / 2, place.size() * M_SQRT1_2);
    }
    return place;
}

std::vector<KeepInView::Seen> KeepInView::PlacesIn(const QQuickItem& space) {
    return IsScreenCovered() ? std::vector<Seen>() : PlacesInOpenView(space);
}

std::vector<KeepInView::Seen> KeepInView::PlacesInOpenView(const QQuickItem& space) {
    std::vector<Seen> places;
    for (const KeepInView* sign : std::as_const(s_Shown)) {
        // The list holds guarded pointers, which turn null when a sign is destroyed, so an entry
        // is tested before it is used.
        if (const std::optional<QRectF> place = sign ? sign->PlaceIn(space) : std::nullopt) {
            places.push_back({*place, sign});
        }
    }
    return places;
}
