#pragma once

#include "platform/scene/Component.h"

class Label;
class SelectorRings;
class SpaceObject;
class SpaceObjectInformation;
class TutorialHighlightObject_Base;

/// The panel that hangs on a space object: its rings, its state and, once it is selected, its name, its
/// colony's figures and the buttons that send the ship there or open its window.
class SpaceObjectSelector : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_RingState)
    SCENE_REF(Label, m_ObjectName)
    SCENE_REF(Label, m_UndiscoveredText)
    SCENE_REF(SpaceObjectInformation, m_StateBadge)

    /// The figures of a colony.
    SCENE_REF(SceneObject, m_ObjectInfoText)
    SCENE_REF(Label, m_ColonizationStateStatus)
    SCENE_REF(Label, m_BuildingsStatus)
    SCENE_REF(Label, m_ColonistsStatus)

    SCENE_REF(SceneObject, m_ButtonPanel)
    SCENE_REF(SceneObject, m_TravelButton)
    SCENE_REF(SceneObject, m_InfoButton)
    SCENE_REF(Label, m_ActionText)
    SCENE_REF(SceneObject, m_DebugButtons)

    /// Then travelling is no longer the main action.
    NOTIFYING_FIELD(bool, shipIsHere, ShipIsHere, false)

    void SetSpaceObject(SpaceObject* object);
    bool SelectionState() const { return m_SelectionState; }
    void SetSelectionState(bool selected, bool sendTutorialUpdates);

    Q_INVOKABLE void ActionButtonClicked();
    Q_INVOKABLE void TravelToSpaceObject();
    Q_INVOKABLE void DebugColonize();
    Q_INVOKABLE void DebugDiscover();

private:
    void OnStart() override;

    void SetUpScreenReader();
    void HideEverything();
    void DrawUnknown();
    void DrawDiscovered();
    void DrawPlanet();
    void DrawColony(const QColor& color, int progress, qint64 buildings, qint64 colonists);
    void ShowState(const QString& key, const QColor& color);
    void OfferAction(const QString& key);
    QString GetSpokenTravelOffer() const;

    SceneRef<SpaceObject> m_SpaceObject;
    SceneRef<SelectorRings> m_Rings;
    SceneRef<TutorialHighlightObject_Base> m_TutorialHighlightHelper_Info;
    SceneRef<TutorialHighlightObject_Base> m_TutorialHighlightHelper_Travel;
    bool m_SelectionState = false;
};
