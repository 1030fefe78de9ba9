#include "tutorials/highlight/TargetPlace.h"

#include <QQuickItem>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PaintOrder.h"
#include "platform/widgets/Widget.h"
#include "tutorials/HelpArrow.h"
#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/highlight/TutorialHighlightArrow.h"
#include "ui/ScreenSystem.h"

namespace {

/// The pop-ups under `item`: full-screen widgets that keep every touch from what lies under them.
void CollectPopUps(const QQuickItem* item, QSizeF screen, QList<const QQuickItem*>& popUps) {
    if (!item->isVisible()) {
        return;
    }
    const auto* widget = qobject_cast<const Widget*>(item);
    if (widget && widget->BlocksTouches() && widget->width() >= screen.width() &&
        widget->height() >= screen.height()) {
        popUps.append(item);
        return;
    }
    for (const QQuickItem* child : item->childItems()) {
        CollectPopUps(child, screen, popUps);
    }
}

QList<const QQuickItem*> PopUps() {
    QList<const QQuickItem*> popUps;
    if (const ScreenSystem* screens = ScreenSystem::Instance) {
        for (const SceneObject* layer : {screens->m_2DUICamera.get(), screens->m_OverlayCamera.get()}) {
            if (const QQuickItem* item = layer ? layer->Item() : nullptr) {
                CollectPopUps(item, item->size(), popUps);
            }
        }
    }
    return popUps;
}

/// The distance from the middle of an area to its edge, going against the direction.
double ToEdge(QSizeF area, QPointF direction) {
    double distance = std::numeric_limits<double>::max();
    for (const auto& [half, step] :
         {std::pair(area.width() / 2, direction.x()), std::pair(area.height() / 2, direction.y())}) {
        if (std::abs(step) > 1e-6) {
            distance = std::min(distance, half / std::abs(step));
        }
    }
    return distance == std::numeric_limits<double>::max() ? 0 : distance;
}

/// How far the tip may stay from `point` so that the whole arrow, of that length, is still on the screen.
double RoomBehind(QPointF point, QPointF direction, double length, QSizeF screen) {
    double room = std::numeric_limits<double>::max();
    for (const auto& [at, step, size] : {std::tuple(point.x(), direction.x(), screen.width()),
                                         std::tuple(point.y(), direction.y(), screen.height())}) {
        if (step > 1e-6) {
            room = std::min(room, at / step - length);
        } else if (step < -1e-6) {
            room = std::min(room, (size - at) / -step - length);
        }
    }
    return std::max(0.0, room);
}

}  // namespace

bool IsScreenCovered() {
    return !PopUps().isEmpty();
}

namespace {

/// A control whose screen has faded it out, as the planet's does while it loads, is neither seen nor tapped.
bool IsFadedOut(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->opacity() <= 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<QRectF> PlaceOfTarget(const SceneObject* target, const QQuickItem* space,
                                    const SceneCamera* camera) {
    if (!target || !target->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    if (const QQuickItem* item = target->Item()) {
        // A control under a window is neither seen nor tapped.
        const QList<const QQuickItem*> popUps = PopUps();
        const bool isCovered = std::ranges::any_of(
            popUps, [item](const QQuickItem* popUp) { return IsPaintedOver(popUp, item); });
        if (IsFadedOut(item) || isCovered) {
            return std::nullopt;
        }
        return item->mapRectToItem(space, item->boundingRect());
    }
    camera = camera ? camera : SceneCamera::Showing(target->GetHost());
    if (!camera || IsScreenCovered()) {
        return std::nullopt;
    }
    return QRectF(camera->WorldToItem(Transform(target).Position(), space), QSizeF(0, 0));
}

void MoveArrowTo(QQuickItem& arrow, const QRectF& targetArea) {
    // The graphic points to the right before it is turned, clockwise on the screen.
    const double turn = qDegreesToRadians(arrow.rotation());
    const QPointF pointing(std::cos(turn), std::sin(turn));
    const QPointF aim = targetArea.center();
    // The tip stops at the target's edge, so that the arrow covers none of its text; a target too large for
    // that is pointed at from within, as far out as the screen allows.
    const double length = arrow.property("length").toDouble();
    const QSizeF screen = arrow.parentItem() ? arrow.parentItem()->size() : QSizeF();
    const double clearance =
        std::min(ToEdge(targetArea.size(), pointing), RoomBehind(aim, pointing, length, screen));
    arrow.setPosition(aim);
    arrow.setProperty("clearance", clearance);
}

QVariant AimOfArrow(const QQuickItem& arrow) {
    const QPointF point = arrow.mapToScene({});
    return arrow.isVisible() ? QVariant(QVariantList{point.x(), point.y()}) : QVariant();
}

namespace {

/// An arrow's picture and the place of its target, while it is shown.
void AddArrow(std::vector<QRectF>& places, const QQuickItem& space, const QQuickItem& arrow,
              const SceneObject* target, qreal reach) {
    if (!arrow.isVisible()) {
        return;
    }
    if (const QQuickItem* picture = arrow.childItems().value(0)) {
        places.push_back(picture->mapRectToItem(&space, picture->boundingRect()));
    }
    if (const std::optional<QRectF> area = PlaceOfTarget(target, &space)) {
        places.push_back(area->isEmpty()
                             ? QRectF(area->center() - QPointF(reach, reach) / 2, QSizeF(reach, reach))
                             : *area);
    }
}

}  // namespace

std::vector<QRectF> PlacesToKeepClear(const QQuickItem& space, qreal reach) {
    std::vector<QRectF> places;
    if (const SceneObject* screens = Scene::Find("Screen Layer")) {
        for (const Button* button : screens->GetComponentsInChildren<Button>(Include::ActiveOnly)) {
            if (button->isVisible() && !IsFadedOut(button)) {
                places.push_back(button->mapRectToItem(&space, button->boundingRect()));
            }
        }
    }
    if (const TutorialHighlightArrow* arrow = TutorialHighlightArrow::Instance) {
        const TutorialHighlightObject_Base* target = arrow->Target();
        AddArrow(places, space, *arrow->m_Arrow, target ? target->Object() : nullptr, reach);
    }
    if (const HelpArrow* pointer = HelpArrow::Instance) {
        AddArrow(places, space, *pointer->m_Widget, pointer->Target(), reach);
    }
    return places;
}
