#include "tutorials/highlight/TargetPlace.h"

#include <QQuickItem>

#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"

std::optional<QRectF> PlaceOfTarget(const SceneObject* target, const QQuickItem* space) {
    if (!target || !target->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    if (const QQuickItem* item = target->Item()) {
        return item->mapRectToItem(space, item->boundingRect());
    }
    const SceneCamera* camera = SceneCamera::Showing(target->GetHost());
    if (!camera) {
        return std::nullopt;
    }
    return QRectF(camera->WorldToItem(Transform(target).Position(), space), QSizeF(0, 0));
}
