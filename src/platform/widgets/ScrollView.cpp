/*
 * Reads and sets the scroll position through the properties of the skin's Flickable, with every
 * move going through SetOffset, which keeps it within the content.
 */
#include "platform/widgets/ScrollView.h"

ScrollView::ScrollView(QQuickItem* parent) : Widget(parent) {
    SetBlocksTouches(true);
}

QVector2D ScrollView::Offset() const {
    return {flickable->property("contentX").toFloat(), flickable->property("contentY").toFloat()};
}

void ScrollView::SetOffset(QVector2D offset) {
    const auto scroll = [this](const char* position, const char* extent, qreal wanted, qreal frame) {
        // Content of 900 in a frame of 300 scrolls to 600 at most; content smaller than the frame
        // stays at 0.
        const qreal farthest = std::max(flickable->property(extent).toReal() - frame, 0.0);
        flickable->setProperty(position, std::clamp(wanted, 0.0, farthest));
    };
    // A flick still running would carry the content away from the new position.
    QMetaObject::invokeMethod(flickable, "cancelFlick");
    scroll("contentX", "contentWidth", offset.x(), flickable->width());
    scroll("contentY", "contentHeight", offset.y(), flickable->height());
}

bool ScrollView::IsInView(const QQuickItem* child) const {
    // One unit of slack keeps rounding from putting a child at the edge out of view.
    const QRectF frame = QRectF(QPointF(), flickable->size()).adjusted(-1, -1, 1, 1);
    return frame.contains(child->mapRectToItem(flickable, {QPointF(), child->size()}));
}

void ScrollView::CenterOn(QQuickItem* child) {
    const QPointF center = child->mapRectToItem(flickable, {QPointF(), child->size()}).center();
    // The child's centre is measured in the frame, so its distance from the frame's centre is
    // added to the present offset.
    SetOffset(Offset() + QVector2D(center - QPointF(flickable->width(), flickable->height()) / 2));
}
