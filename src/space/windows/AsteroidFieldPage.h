#pragma once

#include "platform/scene/Component.h"

class Button;
class Label;
class PriceTag;
class SpaceObject;

/// The page of an asteroid field: what prospecting it costs.
class AsteroidFieldPage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(PriceTag, m_EnergyCellCostLabel)
    SCENE_REF(Label, m_ProspectingCostInfoLabel)
    SCENE_REF(Button, m_ProspectButton)
    SCENE_REF(SceneObject, m_ProspectTravelWarningJumpLabel)

    void Show(const SpaceObject& field);
    /// The player holds a container that was bought but never opened.
    static bool IsPaidFor();
};
