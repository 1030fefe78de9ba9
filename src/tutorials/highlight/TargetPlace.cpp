#include "tutorials/highlight/TargetPlace.h"

#include <QQuickItem>

#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"

std::optional<QRectF> PlaceOfTarget(const SceneObject* target, const QQuickItem* space,
                                    const SceneCamera* camera) {
    if (!target || !target->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    if (const QQuickItem* item = target->Item()) {
        return item->mapRectToItem(space, item->boundingRect());
    }
    camera = camera ? camera : SceneCamera::Showing(target->GetHost());
    if (!camera) {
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
