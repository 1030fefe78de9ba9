#pragma once

#include "platform/scene/Component.h"

/// Shows some objects only while the screen reader is on, and others only while it is off.
class Ormlyn_GameObjectEnabler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_LIST(SceneObject, m_ObjectsToEnable)
    SCENE_LIST(SceneObject, m_ObjectsToDisable)

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Apply(bool isReaderOn);
};
