#pragma once

#include <QPointF>

#include "platform/scene/Component.h"

class ResearchLineConnector;
class Sprite;

/// The other way to draw a prerequisite: an arrow half way between the two buttons, in the nearest of eight
/// directions. The tree uses lines; a line template may hold this instead.
class ConnectionArrow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class EArrowDirection {
        None,
        LeftToRight,
        RightToLeft,
        UpToDown,
        DownToUp,
        RightToDown,
        RightToUp,
        LeftToDown,
        LeftToUp
    };

    SCENE_REF(ResearchLineConnector, m_Connector)
    /// Points to the right until it is turned.
    SCENE_REF(Sprite, m_Sprite)
    SCENE_FIELD(QColor, m_DisabledColor, QColor(Qt::white))
    SCENE_FIELD(QColor, m_EnabledColor, QColor::fromRgbF(0, 0.641f, 1))

    /// `way` leads from the prerequisite to the task, with y downward.
    static EArrowDirection DirectionOf(QPointF way);

protected:
    void OnLateFrame() override;
};
