/*
 * Turns a loaded sector back into a record, edits objects in place and looks up hand-made sectors
 * by id. Saving walks the sector's objects and lines, and replaces the pointers in the lines with
 * object ids. Lookups do not use the loaded sector: they parse the stored records anew on each
 * call, so they see the current data but cost a full read.
 */
#include "space/sector/SectorAuthoring.h"

#include "space/SpaceSupport.h"
#include "space/objects/Planet.h"
#include "space/objects/Wormhole.h"
#include "space/sector/LineConnector.h"
#include "space/sector/Sector.h"
#include "space/sector/SpaceMapEditorTools.h"

namespace {

std::vector<SectorData> HandMadeSectors() {
    std::vector<SectorData> sectors;
    for (int index = 0, count = SpaceMapEditorTools::GetSectorCount(); index < count; ++index) {
        // A record that cannot be read becomes a default one instead of being skipped. Thus, if
        // the second of three fails, the third still has index 2, the same as in the editor tools.
        sectors.push_back(SectorData::LoadFromString(SpaceMapEditorTools::GetSectorAsJSONStringByIndex(index))
                              .value_or(SectorData()));
    }
    return sectors;
}

int FindSectorIndex(const QString& id) {
    const std::vector<SectorData> sectors = HandMadeSectors();
    const auto found = std::ranges::find(sectors, id, &SectorData::m_SectorID);
    // Gives the position of the first match, or -1 for none; HasSectorWithID relies on valid
    // indices starting at 0.
    return found == sectors.end() ? -1 : static_cast<int>(found - sectors.begin());
}

}  // namespace

SectorData SectorAuthoring::CreateFromSector(const Sector& sector) {
    SectorData data;
    data.m_SectorID = sector.m_SectorID;
    data.m_SectorNameIndices = sector.m_SectorNameIndices;
    data.m_Requirements = sector.m_SectorRequirements;
    for (const SpaceObject* object : sector.GetAllSpaceObjects()) {
        data.m_SpaceObjectListMaster.push_back(CreateSObjDataFromSpaceObject(*object));
    }
    for (const LineConnector* line : sector.GetAllConnections()) {
        // A line is saved as the ids of its ends, start first, so those ids must be unique for the
        // lanes to be found again.
        data.m_LineConnectorsMaster.push_back({line->GetStart()->m_UniqueID, line->GetEnd()->m_UniqueID});
    }
    return data;
}

SectorData::SObjData SectorAuthoring::CreateSObjDataFromSpaceObject(const SpaceObject& object) {
    SectorData::SObjData data{.objNameIndices = object.GetSpaceObjectNameIndices(),
                              .transformPos = object.GetPosition(),
                              .uniqueID = object.m_UniqueID,
                              .forceTutorialOnArrival = object.m_ForceTutorialOnArrival,
                              .accessibilityNavIndex = object.m_AccessibilityNavIndex,
                              .sObjType = object.GetSpaceObjectType()};
    if (const auto* wormhole = qobject_cast<const Wormhole*>(&object)) {
        // The in-out point is saved relative to the wormhole. With the wormhole at x 10 and the
        // point at x 13, the record holds 3.
        data.helperPos = wormhole->GetInOutPoint() - wormhole->GetPosition();
        data.isJumpable = wormhole->CanJumpThrough();
        data.startingWormhole = wormhole->m_StartingWormhole;
    } else if (const auto* planet = qobject_cast<const Planet*>(&object)) {
        // These exist for planets alone; other kinds leave the record's defaults.
        data.generationParams = planet->m_GenerationParams;
        data.missionRewards = planet->m_MissionRewards;
        data.missionTasks = planet->m_MissionTasks;
    }
    return data;
}

SectorData::SObjData SectorAuthoring::CreateDummySpaceObject(ESpaceObjectTypes type, QVector3D position,
                                                             const QString& id) {
    // The id is taken as given. If it is empty, the sector makes one when it creates the object.
    return {.objNameIndices = Database::GenerateSpaceObjectNameIndices(),
            .transformPos = position,
            .uniqueID = id,
            .sObjType = type};
}

SpaceObject* SectorAuthoring::ReplaceSpaceObject(SpaceObject* previous,
                                                 const SectorData::SObjData& replacement) {
    Sector& sector = *previous->GetParentSector();
    // The new object is created first: if its kind has no template, the old object and its lines
    // stay as they were and the result is null.
    SpaceObject* object = sector.CreateSpaceObjectFromSObjData(replacement);
    if (object) {
        // Lines are moved over before the old object is removed, because the removal destroys
        // those still tied to it. The update comes last, when the new object has its lanes. On
        // success, previous is gone and must not be used.
        for (LineConnector* line : previous->GetOutGoingLines()) {
            line->ReplaceTarget(previous, object);
        }
        sector.RemoveSpaceObject(previous);
        object->UpdateObjectAndConnectionForState();
    }
    return object;
}

void SectorAuthoring::RandomizeAllSpaceObjectsNames(const Sector& sector) {
    for (SpaceObject* object : sector.GetAllSpaceObjects()) {
        // Names are drawn independently, with no check here that two objects differ.
        object->SetSpaceObjectNameIndices(Database::GenerateSpaceObjectNameIndices());
    }
}

bool SectorAuthoring::HasSectorWithID(const QString& id) {
    return FindSectorIndex(id) >= 0;
}

int SectorAuthoring::GetSectorIndexFromString(const QString& id) {
    const int index = FindSectorIndex(id);
    if (index < 0) {
        space::LOG.Error("Unable to find Sector index with string");
    }
    return index;
}

QString SectorAuthoring::GenerateSectorID() {
    // Ids come from the same series that objects without an id use, but are tested against the
    // hand-made sectors. Each candidate tried reads all the records again.
    return Sector::FirstFreeID(HasSectorWithID);
}

QStringList SectorAuthoring::GetSectorIDsAndNamesFromFile() {
    QStringList entries;
    for (const SectorData& sector : HandMadeSectors()) {
        entries.append(QString("%1 (%2)").arg(Database::GetSectorNameFromIndices(sector.m_SectorNameIndices),
                                              sector.m_SectorID));
    }
    return entries;
}
