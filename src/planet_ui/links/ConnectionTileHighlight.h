#pragma once

#include <QColor>

#include "planet_ui/links/LinkTargetState.h"
#include "platform/scene/Component.h"

class MeshRenderer;

/// The coloured plate on a region whose building could receive from the selected one.
class ConnectionTileHighlight : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(MeshRenderer, m_MeshRenderer)
    SCENE_FIELD(QColor, m_ConnectedColor, QColor(Qt::green))
    SCENE_FIELD(QColor, m_AvailableColor, QColor(Qt::blue))

    using SelectionState = LinkTargetState;

    void SetState(SelectionState newState);

protected:
    void OnFrame() override;

private:
    SelectionState m_State = SelectionState::Disabled;
    float m_PulseTime = 0;
};
