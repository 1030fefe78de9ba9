#pragma once

#include <QVector3D>

#include "platform/scene/Component.h"

/// Scrolls an entry of a list to the middle of its view when it is tapped.
class UICenterOnClick : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(bool, m_IsEnabled, true)
    /// Where the entry comes to rest, from the middle of the view, with y upward.
    SCENE_FIELD(QVector3D, m_Offset, {})

    Q_INVOKABLE void OnClick();
    void CenterNow(bool instant);
};
