#pragma once

#include <QQuickItem>

#include "platform/scene/Component.h"

/// Keeps an effect in the interface drawn just in front of, or just behind, a widget.
class RenderQueueModifier : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class RenderType { FRONT, BACK };
    Q_ENUM(RenderType)

    /// A sibling of the effect, or something inside one.
    SCENE_OPTIONAL_REF(QQuickItem, m_target)
    SCENE_FIELD(RenderType, m_type, RenderType::FRONT)

protected:
    void OnFixedStep() override;
};
