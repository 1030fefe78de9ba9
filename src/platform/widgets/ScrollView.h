#pragma once

#include "platform/widgets/Widget.h"

/// Content larger than its frame. The skin's Flickable does the scrolling.
class ScrollView : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollViewWidget)

public:
    SCENE_REF(QQuickItem, flickable)

    explicit ScrollView(QQuickItem* parent = nullptr);

    /// How far the content is scrolled to the right and down, in interface units.
    QVector2D Offset() const;
    /// Kept within the content.
    void SetOffset(QVector2D offset);
    Q_INVOKABLE void ResetPosition() { SetOffset({}); }

    bool IsInView(const QQuickItem* child) const;
    Q_INVOKABLE void CenterOn(QQuickItem* child);
};
