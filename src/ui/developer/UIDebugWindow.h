#pragma once

#include "platform/scene/Component.h"

class Label;

/// Shows what the pointer is over and what was last pressed, for finding out where a touch goes.
class UIDebugWindow : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_Report)

    Q_INVOKABLE void OnToggleDebug();

protected:
    void OnFrame() override;

private:
    QString m_Selection;
};
