#include "tutorials/highlight/TargetPlace.h"

#include <QQuickItem>
#include <algorithm>
#include <array>

#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "platform/widgets/Widget.h"
#include "ui/ScreenSystem.h"

namespace {

bool HasPopUpIn(const QQuickItem* item, QSizeF screen) {
    if (!item->isVisible()) {
        return false;
    }
    const auto* widget = qobject_cast<const Widget*>(item);
    if (widget && widget->BlocksTouches() && widget->width() >= screen.width() &&
        widget->height() >= screen.height()) {
        return true;
    }
    const QList<QQuickItem*> children = item->childItems();
    return std::ranges::any_of(children,
                               [screen](const QQuickItem* child) { return HasPopUpIn(child, screen); });
}

/// A pop-up that keeps every touch from the world covers the world's objects too.
bool IsWorldCovered() {
    const ScreenSystem* screens = ScreenSystem::Instance;
    if (!screens) {
        return false;
    }
    return std::ranges::any_of(std::array{screens->m_2DUICamera.get(), screens->m_OverlayCamera.get()},
                               [](const SceneObject* layer) {
                                   const QQuickItem* item = layer ? layer->Item() : nullptr;
                                   return item && HasPopUpIn(item, item->size());
                               });
}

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
        if (IsFadedOut(item)) {
            return std::nullopt;
        }
        return item->mapRectToItem(space, item->boundingRect());
    }
    camera = camera ? camera : SceneCamera::Showing(target->GetHost());
    if (!camera || IsWorldCovered()) {
        return std::nullopt;
    }
    return QRectF(camera->WorldToItem(Transform(target).Position(), space), QSizeF(0, 0));
}

void MoveArrowTo(QQuickItem& arrow, const QRectF& targetArea) {
    arrow.setPosition(targetArea.center());
    arrow.setProperty("clearance", std::min(targetArea.width(), targetArea.height()) / 2);
}

QVariant AimOfArrow(const QQuickItem& arrow) {
    const QPointF point = arrow.mapToScene({});
    return arrow.isVisible() ? QVariant(QVariantList{point.x(), point.y()}) : QVariant();
}
