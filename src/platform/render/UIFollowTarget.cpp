/*
 * Projects the target through a camera into the view's 0 to 1 range, moves the item to that place
 * on the stage, and passes changes of visibility on to the children and the event.
 */
#include "platform/render/UIFollowTarget.h"

#include <QQuickItem>

#include "platform/render/Transform.h"

namespace {
constexpr float EDGE_MARGIN = 0.05f;
}

void UIFollowTarget::OnStart() {
    if (!target && !destroyWithTarget) {
        SetEnabled(false);
    }
    Follow();
}

void UIFollowTarget::Follow() {
    if (!target) {
        if (destroyWithTarget) {
            Object()->Destroy();
        }
        return;
    }
    const SceneCamera* camera = gameCamera ? gameCamera.get() : SceneCamera::Showing(target);
    if (!camera) {
        SetVisible(false);
        return;
    }
    QVector3D point = camera->WorldToViewport(Transform(target).Position() + offset);
    if (alwaysFollow) {
        // Only x and y are clamped, so a target behind a perspective camera still counts as
        // hidden.
        point.setX(std::clamp(point.x(), EDGE_MARGIN, 1 - EDGE_MARGIN));
        point.setY(std::clamp(point.y(), EDGE_MARGIN, 1 - EDGE_MARGIN));
    }
    const bool visible = (camera->orthographic || point.z() > 0) && point.x() > 0 && point.x() < 1 &&
                         point.y() > 0 && point.y() < 1;
    if (QQuickItem* item = Object()->Item(); item && visible) {
        const QQuickItem* stage = camera->Stage();
        // Viewport y runs up and item y down: 0.75 on a stage 400 high is 100 from the top.
        const QPointF onStage(point.x() * stage->width(), (1 - point.y()) * stage->height());
        item->setPosition(stage->mapToItem(item->parentItem(), onStage));
    }
    SetVisible(visible);
}

void UIFollowTarget::SetVisible(bool visible) {
    // An empty optional equals neither value, so the first call gets through even with false.
    if (std::exchange(m_IsVisible, visible) == visible) {
        return;
    }
    if (disableIfInvisible) {
        for (SceneObject* child : Object()->Children()) {
            child->SetActive(visible);
        }
    }
    onChange.Raise(visible);
}
