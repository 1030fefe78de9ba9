#pragma once

#include "platform/scene/Component.h"

class Building;
class Button;
class Label;
class Sprite;
class Tween;

/// The supply links of the current building: how many lead in and out, what flows through them, what is wrong
/// with them, and the button that makes or cuts one.
class LinksPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_IncomingContainer)
    SCENE_REF(SceneObject, m_OutgoingContainer)
    SCENE_REF(Sprite, m_IncomingButtonSprite)
    SCENE_REF(Sprite, m_OutgoingButtonSprite)
    SCENE_REF(Label, m_NumConnectionsInLabel)
    SCENE_REF(Label, m_NumConnectionsOutLabel)
    SCENE_REF(Label, m_PerMinInLabel)
    SCENE_REF(Label, m_PerMinOutLabel)
    SCENE_REF(Button, m_ConnectionButton)
    SCENE_REF(Label, m_ConnectionButtonLabel)
    SCENE_REF(Label, m_ErrorLabel)
    SCENE_REF(Tween, m_ConnectionsErrorTween)

    /// Only a building that supplies others gets the button.
    void ShowSides(bool incoming, bool outgoing);
    void ShowLinks(const Building& building);
    /// The flows of a storage or a house. A producer's page calls `ShowOutput` instead.
    void ShowFlows(const Building& building);
    void ShowOutput(const Building& building, float perTickOutput, bool errorActive);
    void ShowConnectionErrorEffect();

    /// Whether the building's goods have somewhere to go.
    bool IsDelivering() const { return m_ShowProductionStats; }

private:
    void ShowErrors(bool lacksIngredients);

    bool m_ShowProductionStats = false;
    QString m_LinkError;
};
