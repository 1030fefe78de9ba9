#pragma once

#include "platform/scene/Component.h"

/// The celebration over the colony base when a mission is turned in; the template "Misc/MissionEndAwards".
class MissionEndAward : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Init(SceneObject* baseRegion);
    void SkipAnimationsAndEnd();
};
