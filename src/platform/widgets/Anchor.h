#pragma once

#include <QQuickItem>
#include <array>

#include "platform/scene/Component.h"

/// Keeps the sides of its item on other items anywhere in the scene, where QML's anchors reach only the
/// parent and siblings. A side without a target keeps the item's size.
class Anchor : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Side { Left, Right, Bottom, Top };

    /// `share` picks a line across the target, from 0 (its left or bottom) to 1 (its right or top); the
    /// offset is in interface units, rightward or upward.
    void Set(Side side, QQuickItem* target, float share, float offset = 0);
    /// All four sides, this far outside the target's.
    Q_INVOKABLE void Surround(QQuickItem* target, float margin = 0);
    void Detach();

private:
    struct Tie {
        QPointer<QQuickItem> m_Target;
        float m_Share = 0;
        float m_Offset = 0;
    };

    void OnLateFrame() override;
    /// In the coordinates of the item's parent.
    std::optional<qreal> Line(Side side) const;

    std::array<Tie, 4> m_Ties;
};
