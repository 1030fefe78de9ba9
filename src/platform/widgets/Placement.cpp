/*
 * Reads and moves items in screen coordinates, and shifts them by a transform that leaves their
 * laid-out position alone. The screen functions go through the scene and Display, while the offset
 * functions share one Displacement per item, made at the first SetOffset.
 */
#include "platform/widgets/Placement.h"

#include <QMatrix4x4>
#include <QQmlProperty>

#include "platform/device/Display.h"
#include "platform/scene/SceneObject.h"

namespace {

// The item is its parent, so it goes with the item and can be found again among its children.
class Displacement : public QQuickTransform {
public:
    explicit Displacement(QQuickItem* item) : QQuickTransform(item) { appendToItem(item); }

    static Displacement* Of(const QQuickItem* item) {
        for (QObject* child : item->children()) {
            if (auto* displacement = dynamic_cast<Displacement*>(child)) {
                return displacement;
            }
        }
        return nullptr;
    }

    QVector2D Get() const { return m_Offset; }
    void Set(QVector2D offset) {
        m_Offset = offset;
        update();
    }

    // Offsets grow upward but item coordinates downward: (5, 10) moves the item 5 right and 10 up.
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(m_Offset.x(), -m_Offset.y()); }

private:
    QVector2D m_Offset;
};

QRectF OwnRect(const QQuickItem* item) {
    return {QPointF(), item->size()};
}

}  // namespace

QVector2D Placement::ScreenCenter(const QQuickItem* item) {
    return Display::ToScreen(item->mapToScene(OwnRect(item).center()));
}

QRectF Placement::ScreenRect(const QQuickItem* item) {
    const QRectF inWindow = item->mapRectToScene(OwnRect(item));
    // With y flipped, the window's bottom-left corner has the smallest x and y on the screen and
    // so becomes the origin.
    return {Display::ToScreen(inWindow.bottomLeft()).toPointF(), inWindow.size()};
}

void Placement::SetScreenCenter(QQuickItem* item, QVector2D screenPoint) {
    // The item needs a parent, in whose coordinates its position counts. A 100 by 40 item lands 50
    // left of and 20 above the point.
    item->setPosition(item->parentItem()->mapFromScene(Display::ToWindow(screenPoint)) -
                      OwnRect(item).center());
}

QVector2D Placement::Offset(const QQuickItem* item) {
    const Displacement* displacement = Displacement::Of(item);
    return displacement ? displacement->Get() : QVector2D();
}

void Placement::SetOffset(QQuickItem* item, QVector2D offset) {
    Displacement* displacement = Displacement::Of(item);
    (displacement ? displacement : new Displacement(item))->Set(offset);
}

void Placement::Fill(QQuickItem* item, QQuickItem* target) {
    // The parent comes first, as anchors work only towards a parent or sibling.
    SceneObject::Of(item)->SetParent(SceneObject::Of(target), false);
    QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(target));
}
