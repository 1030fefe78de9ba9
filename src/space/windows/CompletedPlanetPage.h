#pragma once

#include "platform/scene/Component.h"

class Label;
class SpaceObject;

/// The page of a completed planet: what its colony had become.
class CompletedPlanetPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_Colonists)
    SCENE_REF(Label, m_Buildings)
    SCENE_REF(Label, m_Regions)
    SCENE_REF(Label, m_XPEarned)

    void Show(const SpaceObject& planet);
};
