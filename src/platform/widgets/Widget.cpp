/*
 * Finds the widget that takes a touch by walking the item tree from the scene's root, children
 * before parents, and decides whether a wheel event stops at a widget or travels on.
 */
#include "platform/widgets/Widget.h"

#include "platform/device/Display.h"
#include "platform/scene/Scene.h"

namespace {

Widget* Search(QQuickItem* item, QPointF windowPoint, Widget::Probe probe, const QQuickItem* ignored) {
    if (!item->isVisible() || !item->isEnabled() || item == ignored) {
        return nullptr;
    }
    const bool isInside = item->contains(item->mapFromScene(windowPoint));
    // Children of an item that does not clip may reach beyond it, so a point outside ends the
    // search only for a clipping item.
    if (item->clip() && !isInside) {
        return nullptr;
    }
    QList<QQuickItem*> children = item->childItems();
    // The stable sort keeps child order among equal z values, so reading the list backwards meets
    // the later sibling first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (Widget* hit = Search(child, windowPoint, probe, ignored)) {
            return hit;
        }
    }
    auto* widget = qobject_cast<Widget*>(item);
    const bool blocks =
        widget && widget->BlocksTouches() && !(probe == Widget::Probe::Swipe && widget->passesSwipes);
    return blocks && isInside ? widget : nullptr;
}

}  // namespace

Widget* Widget::At(QVector2D screenPoint, Probe probe, const QQuickItem* ignored) {
    return Search(Scene::Root()->Item(), Display::ToWindow(screenPoint), probe, ignored);
}

/// Lists further out must still scroll when the pointer rests on one of their rows.
void Widget::wheelEvent(QWheelEvent* event) {
    bool isInList = false;
    for (const QQuickItem* item = parentItem(); item && !isInList; item = item->parentItem()) {
        isInList = item->inherits("QQuickFlickable");
    }
    event->setAccepted(BlocksTouches() && !isInList);
}
