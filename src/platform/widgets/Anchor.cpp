/*
 * Places an item by lines taken from other items. Set and Surround store a tie for each side and
 * lay the item out at once; after that each late frame does it again, which follows targets that
 * move.
 */
#include "platform/widgets/Anchor.h"

void Anchor::Set(Side side, QQuickItem* target, float share, float offset) {
    m_Ties[static_cast<size_t>(side)] = {target, share, offset};
    OnLateFrame();
}

void Anchor::Surround(QQuickItem* target, float margin) {
    // In the order of Side: left, right, bottom, top. Offsets point right and up, so a negative
    // one moves the left and bottom sides outward.
    m_Ties = {{{target, 0, -margin}, {target, 1, margin}, {target, 0, -margin}, {target, 1, margin}}};
    OnLateFrame();
}

void Anchor::Detach() {
    m_Ties = {};
}

void Anchor::OnLateFrame() {
    QQuickItem* item = Object()->Item();
    const auto span = [](std::optional<qreal> start, std::optional<qreal> end, qreal position, qreal size) {
        // With only an end line the size is kept: an end of 100 and a size of 30 start at 70. With
        // neither line nothing changes.
        const qreal from = start.value_or(end ? *end - size : position);
        return std::pair(from, end.value_or(from + size) - from);
    };
    const auto [x, width] = span(Line(Side::Left), Line(Side::Right), item->x(), item->width());
    const auto [y, height] = span(Line(Side::Top), Line(Side::Bottom), item->y(), item->height());
    item->setPosition({x, y});
    item->setSize({width, height});
}

std::optional<qreal> Anchor::Line(Side side) const {
    const Tie& tie = m_Ties[static_cast<size_t>(side)];
    // Also the case once the target is destroyed, since the pointer clears itself.
    if (!tie.m_Target) {
        return std::nullopt;
    }
    const QRectF target =
        tie.m_Target->mapRectToItem(Object()->Item()->parentItem(), {QPointF(), tie.m_Target->size()});
    if (side == Side::Left || side == Side::Right) {
        return target.left() + target.width() * tie.m_Share + tie.m_Offset;
    }
    // Y grows downward, but shares and offsets count upward: a target 40 high with its bottom at
    // 100, share 1 and offset 5, gives 55.
    return target.bottom() - target.height() * tie.m_Share - tie.m_Offset;
}
