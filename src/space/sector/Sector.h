#pragma once

#include "foundation/types/CompletionStats.h"
#include "platform/scene/Component.h"
#include "space/sector/SectorData.h"

class LineConnector;
class SpaceObject;
class Wormhole;

/// The loaded sector: a graph of space objects joined by the lanes along which the colony ship flies.
class Sector : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using SectorRequirements = ::SectorRequirements;
    using SCompletedSectorStats = ::SCompletedSectorStats;

    SCENE_REF(SceneObject, m_ConnectionLinesRoot)

    /// Destroys all objects and lines and forgets the sector's id, name and requirements.
    void ResetEverything();
    void UpdateName();
    QString GetSectorName() const;

    /// None for a kind that has no template.
    SpaceObject* CreateSpaceObjectFromSObjData(SectorData::SObjData data);
    /// Destroys the object and its lines.
    void RemoveSpaceObject(SpaceObject* object);
    const QList<SpaceObject*>& GetAllSpaceObjects() const { return m_SpaceObjectListMaster; }
    bool HasSpaceObjectWithID(const QString& id) const;
    /// Warns when there is none.
    SpaceObject* GetSpaceObjectByID(const QString& id) const;
    QString GenerateUniqueSpaceObjectID() const;
    /// The first of a fixed series of upper-case hexadecimal ids that is not taken.
    static QString FirstFreeID(const std::function<bool(const QString&)>& isTaken);
    Wormhole* GetStartingWormhole() const;
    QList<Wormhole*> GetJumpableWormholes() const;
    int GetSpaceObjectCount(ESpaceObjectTypes type) const;
    void UpdateAllSpaceObjectsAndConnections();

    void CreateConnectionFromTo(SpaceObject* start, SpaceObject* end);
    void RemoveConnectionFromTo(const SpaceObject* a, const SpaceObject* b);
    void RemoveAllConnectionsForSpaceObject(const SpaceObject* object);
    const QList<LineConnector*>& GetAllConnections() const { return m_LineConnectorsMaster; }
    QList<LineConnector*> GetConnectionsForSpaceObject(const SpaceObject* object) const;
    /// Each neighbour once, in the order of the lines.
    QList<SpaceObject*> GetConnectedSpaceObjects(const SpaceObject* object) const;

    QString m_SectorID;
    NameIndices m_SectorNameIndices;
    SectorRequirements m_SectorRequirements;

private:
    SpaceObject* FindSpaceObject(const QString& id) const;
    void RemoveConnection(LineConnector* line);

    // The sector alone creates and destroys what these lists hold.
    QList<SpaceObject*> m_SpaceObjectListMaster;
    QList<LineConnector*> m_LineConnectorsMaster;
};
