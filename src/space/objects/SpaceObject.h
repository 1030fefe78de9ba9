#pragma once

#include "foundation/types/CompletionStats.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "space/sector/SectorData.h"

class LineConnector;
class Ormlyn_BaseElement;
class Sector;
class SpaceObjectSelector;
class SphereCollider;

/// A node of a sector. It is hidden at first, shows as an unknown object once the ship has been next door, is
/// discovered when the ship stops at it, and is completed when there is nothing more to do there.
class SpaceObject : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ESpaceObjectTypes = ::ESpaceObjectTypes;
    using ESpaceObjectState = ::ESpaceObjectState;
    using SCompletedPlanetStats = ::SCompletedPlanetStats;

    static inline Event<SpaceObject*> EventSpaceObjectDiscovered;
    static inline Event<SpaceObject*> EventSpaceObjectCompleted;

    SCENE_OPTIONAL_REF(SceneObject, m_SpaceObjModelRef)
    /// An object without one cannot be tapped.
    SCENE_OPTIONAL_REF(SphereCollider, m_SphereCollider)

    void LoadFromSObjData(Sector* sector, const SectorData::SObjData& data);
    void SaveData() const;
    /// Takes the saved state, if there is one, without revealing any neighbour.
    void LoadData();

    ESpaceObjectTypes GetSpaceObjectType() const { return m_ObjectType; }
    Sector* GetParentSector() const { return m_Sector; }
    SpaceObjectSelector* GetSelector() const;
    QVector3D GetPosition() const;
    QString GetSpaceObjectName() const;
    NameIndices GetSpaceObjectNameIndices() const { return m_SpaceObjectNameIndices; }
    void SetSpaceObjectNameIndices(NameIndices indices);
    QList<SpaceObject*> GetConnectedSpaceObjects() const;
    QList<LineConnector*> GetOutGoingLines() const;

    ESpaceObjectState GetSpaceObjectState() const { return m_State; }
    bool IsHidden() const { return m_State == ESpaceObjectState::Hidden; }
    bool IsDiscovered() const { return m_State >= ESpaceObjectState::Discovered; }
    /// A space station counts as completed once it has been seen.
    bool IsCompleted() const;
    bool CanBeTravelledThrough() const { return IsDiscovered(); }
    /// A planet with a colony in progress.
    bool IsActivePlanet() const;

    void SetHidden();
    void SetDiscovered(bool discovered);
    void SetCompleted();
    void UpdateObjectAndConnectionForState();

    void SelectSpaceObject(bool selected);
    Q_INVOKABLE void OnClick();
    /// Its place in the screen reader's order, or -1. The places just after it are for its selector.
    int GetReadingOrder() const;

    QString m_UniqueID;
    QString m_ForceTutorialOnArrival;
    int m_AccessibilityNavIndex = -1;

protected:
    explicit SpaceObject(ESpaceObjectTypes type) : m_ObjectType(type) {}

    virtual void OnLoadFromSObjData(const SectorData::SObjData& /*data*/) {}
    /// What the screen reader says of the discovered object; empty for one that it passes over.
    virtual QString GetSpokenDescription() const;
    void SetState(ESpaceObjectState state) { m_State = state; }

private:
    void OnDestroy() override;

    void OnObjectDiscovered();
    void OnObjectCompleted();
    void RevealNeighbours();
    Ormlyn_BaseElement* AddReaderElement(SceneObject* model);
    void UpdateSpokenText();
    /// Where the object lies from the colony ship: which way on the map and how many lanes the flight takes;
    /// empty where the ship is.
    QString SpokenPlace() const;

    const ESpaceObjectTypes m_ObjectType;
    ESpaceObjectState m_State = ESpaceObjectState::Hidden;
    NameIndices m_SpaceObjectNameIndices;
    Sector* m_Sector = nullptr;
    SceneRef<SpaceObjectSelector> m_Selector;
    QPointer<SceneObject> m_UndiscoveredPrefab;
    SceneRef<Ormlyn_BaseElement> m_ReaderElement;
    SceneRef<Ormlyn_BaseElement> m_UndiscoveredElement;
};
