/*
 * Owns the graph of a sector: space objects as nodes and line connectors as edges, each kept in a
 * master list. Objects are instantiated from a template chosen by their type, and lines are added
 * between objects that already exist. Lines hold plain pointers to their ends, so an object's
 * lines are destroyed before the object itself. Neighbours are not stored but worked out from the
 * list of lines on each request.
 */
#include "space/sector/Sector.h"

#include "platform/scene/Scene.h"
#include "space/SpaceSupport.h"
#include "space/objects/Wormhole.h"
#include "space/sector/LineConnector.h"

using namespace space;

namespace {

/// Any number would do; a fixed one gives an object without an id the same one in every run.
constexpr quint32 FIRST_MADE_ID = 0xFFF00000;

/// Empty for a kind that has none.
QString TemplateOf(const SectorData::SObjData& data) {
    switch (data.sObjType) {
        case ESpaceObjectTypes::Wormhole: return data.startingWormhole ? "StartingWormhole" : "Wormhole";
        case ESpaceObjectTypes::Planet: return "Planets/Planet";
        case ESpaceObjectTypes::AsteroidField: return "Asteroid";
        case ESpaceObjectTypes::SpaceStation: return "SpaceStation_SpaceObject";
        default: return {};
    }
}

}  // namespace

void Sector::ResetEverything() {
    // Each removal shortens the list, so the loop takes the last object until none is left. The
    // lines vanish along with the objects they join.
    while (!m_SpaceObjectListMaster.isEmpty()) {
        RemoveSpaceObject(m_SpaceObjectListMaster.last());
    }
    m_SectorID.clear();
    m_SectorNameIndices = {};
    m_SectorRequirements = {};
}

void Sector::UpdateName() {
    Object()->SetName("Sector " + m_SectorID);
}

QString Sector::GetSectorName() const {
    return Database::GetSectorNameFromIndices(m_SectorNameIndices);
}

SpaceObject* Sector::CreateSpaceObjectFromSObjData(SectorData::SObjData data) {
    // The type is checked before anything is generated or instantiated, so an unsupported kind
    // leaves the sector unchanged.
    const QString name = TemplateOf(data);
    if (name.isEmpty()) {
        LOG.Error("Cannot load space object of type " + EnumName(data.sObjType));
        return nullptr;
    }
    // The record was passed by value, so a name or id filled in here does not reach the caller's
    // copy; read the id from the returned object instead.
    if (data.objNameIndices == SectorData::UNNAMED_OBJECT) {
        data.objNameIndices = Database::GenerateSpaceObjectNameIndices();
    }
    if (data.uniqueID.isEmpty()) {
        data.uniqueID = GenerateUniqueSpaceObjectID();
    }
    auto* object = Scene::Instantiate<SpaceObject>("SpaceMap/SpaceObjects/" + name, Object());
    object->LoadFromSObjData(this, data);
    // The object joins the list after loading, so lookups by id do not find it while
    // LoadFromSObjData runs.
    m_SpaceObjectListMaster.append(object);
    return object;
}

void Sector::RemoveSpaceObject(SpaceObject* object) {
    // Lines go first, because finding them compares their end pointers with this object. After
    // DestroyNow the caller's pointer must not be used again.
    RemoveAllConnectionsForSpaceObject(object);
    m_SpaceObjectListMaster.removeOne(object);
    object->Object()->DestroyNow();
}

// Compares ids exactly, including case, and gives the first match in list order or null. It stays
// silent, which suits tests such as HasSpaceObjectWithID; GetSpaceObjectByID adds the warning.
SpaceObject* Sector::FindSpaceObject(const QString& id) const {
    const auto found = std::ranges::find(m_SpaceObjectListMaster, id, &SpaceObject::m_UniqueID);
    return found == m_SpaceObjectListMaster.end() ? nullptr : *found;
}

bool Sector::HasSpaceObjectWithID(const QString& id) const {
    return FindSpaceObject(id) != nullptr;
}

SpaceObject* Sector::GetSpaceObjectByID(const QString& id) const {
    SpaceObject* object = FindSpaceObject(id);
    if (!object) {
        LOG.Warning(id.isEmpty() ? "Space Object ID cannot be empty"
                                 : "A Space Object with the ID " + id + " does not exist.");
    }
    return object;
}

QString Sector::GenerateUniqueSpaceObjectID() const {
    return FirstFreeID([this](const QString& id) { return HasSpaceObjectWithID(id); });
}

QString Sector::FirstFreeID(const std::function<bool(const QString&)>& isTaken) {
    // Counts up until the predicate lets an id pass. If FFF00000 and FFF00001 are taken, the
    // result is FFF00002. The predicate has to accept some id, as the loop has no other way out.
    for (quint32 number = FIRST_MADE_ID;; ++number) {
        if (const QString id = QString::number(number, 16).toUpper(); !isTaken(id)) {
            return id;
        }
    }
}

Wormhole* Sector::GetStartingWormhole() const {
    // The first match in list order wins; callers must be ready for null when there is none.
    for (SpaceObject* object : m_SpaceObjectListMaster) {
        if (auto* wormhole = qobject_cast<Wormhole*>(object); wormhole && wormhole->m_StartingWormhole) {
            return wormhole;
        }
    }
    LOG.Error("Error: No starting wormhole found in sector");
    return nullptr;
}

QList<Wormhole*> Sector::GetJumpableWormholes() const {
    QList<Wormhole*> exits;
    for (SpaceObject* object : m_SpaceObjectListMaster) {
        if (auto* wormhole = qobject_cast<Wormhole*>(object); wormhole && wormhole->CanJumpThrough()) {
            exits.append(wormhole);
        }
    }
    return exits;
}

int Sector::GetSpaceObjectCount(ESpaceObjectTypes type) const {
    return static_cast<int>(
        std::ranges::count(m_SpaceObjectListMaster, type, &SpaceObject::GetSpaceObjectType));
}

void Sector::UpdateAllSpaceObjectsAndConnections() {
    // The const view keeps the loop from detaching the shared list. Lines have no loop of their
    // own here, as the objects' update is expected to cover them.
    for (SpaceObject* object : std::as_const(m_SpaceObjectListMaster)) {
        object->UpdateObjectAndConnectionForState();
    }
}

void Sector::CreateConnectionFromTo(SpaceObject* start, SpaceObject* end) {
    auto* line = Scene::Instantiate<LineConnector>("SpaceMap/ConnectionLine", m_ConnectionLinesRoot);
    // Both ends must be non-null, since Connect reads their ids and positions at once. No check is
    // made for a lane that already joins the two.
    line->Connect(start, end);
    m_LineConnectorsMaster.append(line);
}

void Sector::RemoveConnection(LineConnector* line) {
    m_LineConnectorsMaster.removeOne(line);
    line->Object()->DestroyNow();
}

void Sector::RemoveConnectionFromTo(const SpaceObject* a, const SpaceObject* b) {
    // The loop runs over a separate list, so RemoveConnection can shorten the master list
    // meanwhile. The order of a and b does not matter, and parallel lines between them all go.
    for (LineConnector* line : GetConnectionsForSpaceObject(a)) {
        if (line->GetOtherConnectedObject(a) == b) {
            RemoveConnection(line);
        }
    }
}

void Sector::RemoveAllConnectionsForSpaceObject(const SpaceObject* object) {
    for (LineConnector* line : GetConnectionsForSpaceObject(object)) {
        RemoveConnection(line);
    }
}

QList<LineConnector*> Sector::GetConnectionsForSpaceObject(const SpaceObject* object) const {
    // Starts as a copy of the master list and drops the lines that do not touch the object, so the
    // order of the lines is kept.
    QList<LineConnector*> lines = m_LineConnectorsMaster;
    lines.removeIf([object](const LineConnector* line) { return !line->ConnectsSpaceObject(object); });
    return lines;
}

QList<SpaceObject*> Sector::GetConnectedSpaceObjects(const SpaceObject* object) const {
    QList<SpaceObject*> neighbours;
    for (const LineConnector* line : GetConnectionsForSpaceObject(object)) {
        // Two lines to the same neighbour give one entry.
        if (SpaceObject* other = line->GetOtherConnectedObject(object); !neighbours.contains(other)) {
            neighbours.append(other);
        }
    }
    return neighbours;
}
