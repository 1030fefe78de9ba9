#pragma once

#include <QVector2D>

#include "platform/scene/Component.h"

/// The depth behind the research tree: two layers that follow its scrolling, the far one more slowly.
class ResearchTreeBackground : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(QQuickItem, m_Background_Close)
    SCENE_REF(QQuickItem, m_Background_Far)
    SCENE_FIELD(float, m_Background_Close_MoveScale, 0.5f)
    SCENE_FIELD(float, m_Background_Far_MoveScale, 0.25f)

    /// `scrolled` is how far the tree is scrolled to the right and down.
    void UpdateScrolling(QVector2D scrolled) const;
};
