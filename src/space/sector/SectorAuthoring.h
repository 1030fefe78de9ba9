#pragma once

#include "space/sector/SectorData.h"

class Sector;
class SpaceObject;

/// For whoever makes sectors: the way back from a loaded sector to its record, and the edits that play never
/// needs.
class SectorAuthoring {
public:
    static SectorData CreateFromSector(const Sector& sector);
    static SectorData::SObjData CreateSObjDataFromSpaceObject(const SpaceObject& object);
    /// A randomly named object with defaults for all the rest.
    static SectorData::SObjData CreateDummySpaceObject(ESpaceObjectTypes type, QVector3D position,
                                                       const QString& id);

    /// Puts a new object in the place of an old one, whose lines it takes over.
    static SpaceObject* ReplaceSpaceObject(SpaceObject* previous, const SectorData::SObjData& replacement);
    static void RandomizeAllSpaceObjectsNames(const Sector& sector);

    // These look at the file of hand-made sectors.
    static bool HasSectorWithID(const QString& id);
    /// -1, and an error, for an unknown id.
    static int GetSectorIndexFromString(const QString& id);
    static QString GenerateSectorID();
    /// "Name (id)" for each sector.
    static QStringList GetSectorIDsAndNamesFromFile();
};
