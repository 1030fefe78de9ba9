/*
 * Checks the text of a sector record and returns a list of faults, empty when none is found. The
 * text is parsed, read strictly into a SectorData, and then handed to a Checker that looks at
 * wormholes, objects, lanes and reach, followed by rules for the chosen kind. Faults are collected
 * instead of stopping at the first, and each names the path of the value, what was expected and
 * what was found. Only text that is not JSON ends the work early.
 */
#include "space/sector/SectorCheck.h"

#include <QSet>

#include "platform/text/Localization.h"
#include "space/sector/SectorData.h"

namespace {

using Object = SectorData::SObjData;
using Kind = SectorCheck::Kind;

// These begin the paths in the faults and repeat the names of the record's members, so a renamed
// member needs a change here too.
const QString OBJECTS = "m_SpaceObjectListMaster";
const QString LINES = "m_LineConnectorsMaster";

// Writing ids as JSON puts them in quotes and escapes special characters, which keeps odd ones
// readable in a fault.
QString Shown(const QString& text) {
    return JsonText(Json(text.toStdString()));
}

QString Shown(const NameIndices& indices) {
    return JsonText(ToJson(indices));
}

// Either the id or the name marks the helper. It is exempt from the reading order, names and
// reach, but not from the checks of id and kind.
bool IsCameraHelper(const Object& object) {
    return object.uniqueID == SectorData::CAMERA_HELPER || object.objName == SectorData::CAMERA_HELPER;
}

/// The two words of a name need texts; the number is shown as it is.
bool HasTexts(const NameIndices& indices) {
    // For x 3 and y 5 the texts @S_SectorName3 and @S_SectorPrefix5 must both exist.
    return Localization::Has("@S_SectorName" + QString::number(indices.x)) &&
           Localization::Has("@S_SectorPrefix" + QString::number(indices.y));
}

// Holds the state of a single run: the ids and places seen so far and the faults found. The sector
// is kept by reference and must outlive the checker. A second Run would meet its own ids and
// places as duplicates, so use a new checker for each sector.
class Checker {
public:
    Checker(const SectorData& sector, Kind kind) : m_Sector(sector), m_Kind(kind) {}

    QStringList Run() {
        CheckWormholes();
        // Indices in the paths count from 0, so the third object is m_SpaceObjectListMaster.2.
        for (size_t index = 0; index < m_Sector.m_SpaceObjectListMaster.size(); ++index) {
            CheckObject(OBJECTS + "." + QString::number(index), m_Sector.m_SpaceObjectListMaster[index]);
        }
        for (size_t index = 0; index < m_Sector.m_LineConnectorsMaster.size(); ++index) {
            CheckLine(LINES + "." + QString::number(index), m_Sector.m_LineConnectorsMaster[index]);
        }
        CheckReach();
        if (m_Kind == Kind::HandMade) {
            CheckHandMadeSector();
        } else {
            CheckTemplate();
        }
        return m_Faults;
    }

private:
    void Fault(const QString& path, const QString& expected, const QString& found) {
        m_Faults.append(path + ": expected " + expected + ", not " + found);
    }

    const Object* Find(const QString& id) const {
        const auto found = std::ranges::find(m_Sector.m_SpaceObjectListMaster, id, &Object::uniqueID);
        return found != m_Sector.m_SpaceObjectListMaster.end() ? &*found : nullptr;
    }

    void CheckWormholes() {
        // Both the type and the flag count here, so the flag on another kind of object does not
        // make a start.
        const auto starts = std::ranges::count_if(m_Sector.m_SpaceObjectListMaster, [](const Object& object) {
            return object.sObjType == ESpaceObjectTypes::Wormhole && object.startingWormhole;
        });
        if (starts != 1) {
            Fault(OBJECTS, "one starting wormhole", QString::number(starts));
        }
        // The starting wormhole cannot serve as the exit, even if it is jumpable.
        const bool hasExit = std::ranges::any_of(m_Sector.m_SpaceObjectListMaster, [](const Object& object) {
            return object.sObjType == ESpaceObjectTypes::Wormhole && object.isJumpable &&
                   !object.startingWormhole;
        });
        if (!hasExit) {
            Fault(OBJECTS, "a wormhole that leads on", "none");
        }
    }

    void CheckObject(const QString& path, const Object& object) {
        // Of two objects with one id, the first passes and the second is at fault, because ids are
        // recorded as the list is walked.
        if (object.uniqueID.isEmpty() || m_IDs.contains(object.uniqueID)) {
            Fault(path + ".uniqueID", "an id that no other object uses", Shown(object.uniqueID));
        }
        m_IDs << object.uniqueID;
        if (object.sObjType == ESpaceObjectTypes::None) {
            Fault(path + ".sObjType", "a kind of space object", "0");
        }
        if (IsCameraHelper(object)) {
            return;
        }
        const int place = object.accessibilityNavIndex;
        // Places must differ and not be negative, but gaps are fine: 0, 2, 5 passes, while in 0,
        // 1, 1 the third is at fault.
        if (place < 0 || m_Places.contains(place)) {
            Fault(path + ".accessibilityNavIndex", "a place in the reading order that no other object has",
                  QString::number(place));
        }
        m_Places << place;
        // A template is held to its kinds of object alone; names, tasks and rewards are not asked
        // of it.
        if (m_Kind == Kind::Template) {
            if (object.sObjType != ESpaceObjectTypes::Planet &&
                object.sObjType != ESpaceObjectTypes::Wormhole) {
                Fault(path + ".sObjType", "a planet or a wormhole", QString::number(int(object.sObjType)));
            }
            return;
        }
        // The third index is a number shown as it is, so it needs no text but has to be above 0.
        if (!HasTexts(object.objNameIndices) || object.objNameIndices.z <= 0) {
            Fault(path + ".objNameIndices", "the indices of a name that has texts",
                  Shown(object.objNameIndices));
        }
        if (object.sObjType == ESpaceObjectTypes::Planet) {
            if (!object.missionTasks.HasValidTask()) {
                Fault(path + ".missionTasks", "a task", JsonText(ToJson(object.missionTasks)));
            }
            if (object.missionRewards.GetRewardsCount() == 0) {
                Fault(path + ".missionRewards", "a reward", JsonText(ToJson(object.missionRewards)));
            }
        }
    }

    void CheckLine(const QString& path, const SectorData::LineObjData& line) {
        const Object* start = Find(line.start_ID);
        const Object* end = Find(line.end_ID);
        if (!start) {
            Fault(path + ".start_ID", "the id of an object of this sector", Shown(line.start_ID));
        }
        if (!end) {
            Fault(path + ".end_ID", "the id of an object of this sector", Shown(line.end_ID));
        }
        // Both ends are looked up first, so that two unknown ids give two faults; without both
        // objects there is no length to measure.
        if (!start || !end) {
            return;
        }
        // Depth is left out: from (0, 0, 9) to (3, 4, 0) the length is 5. The limits themselves
        // are allowed.
        const float length = start->transformPos.toVector2D().distanceToPoint(end->transformPos.toVector2D());
        if (length < SectorCheck::MIN_LANE_LENGTH || length > SectorCheck::MAX_LANE_LENGTH) {
            Fault(path,
                  QString("a lane %1 to %2 long")
                      .arg(SectorCheck::MIN_LANE_LENGTH)
                      .arg(SectorCheck::MAX_LANE_LENGTH),
                  QString::number(length, 'f', 1));
        }
    }

    void CheckReach() {
        const auto start =
            std::ranges::find(m_Sector.m_SpaceObjectListMaster, true, &Object::startingWormhole);
        // With no start there is nothing to measure reach from, and CheckWormholes has already
        // reported it.
        if (start == m_Sector.m_SpaceObjectListMaster.end()) {
            return;
        }
        QSet<QString> reached{start->uniqueID};
        // Lanes count in both directions, and passes repeat until one adds nothing. From start A
        // with lanes listed as C-B, B-A, the first pass reaches B, the second C, and the third
        // finds no more and ends the loop.
        for (qsizetype before = 0; before != reached.size();) {
            before = reached.size();
            for (const auto& [from, to] : m_Sector.m_LineConnectorsMaster) {
                if (reached.contains(from) || reached.contains(to)) {
                    reached << from << to;
                }
            }
        }
        for (size_t index = 0; index < m_Sector.m_SpaceObjectListMaster.size(); ++index) {
            const Object& object = m_Sector.m_SpaceObjectListMaster[index];
            if (!IsCameraHelper(object) && !reached.contains(object.uniqueID)) {
                Fault(OBJECTS + "." + QString::number(index) + ".uniqueID",
                      "an object that lanes join to the starting wormhole", Shown(object.uniqueID));
            }
        }
    }

    void CheckHandMadeSector() {
        if (!HasTexts(m_Sector.m_SectorNameIndices)) {
            Fault("m_SectorNameIndices", "the indices of a name that has texts",
                  Shown(m_Sector.m_SectorNameIndices));
        }
        const SectorRequirements& requirements = m_Sector.m_Requirements;
        const int planets = m_Sector.GetObjectOfTypeCount(ESpaceObjectTypes::Planet);
        // The task value may equal the number of planets but not exceed it: with three planets, 3
        // passes and 4 is a fault.
        if (!requirements.AreRequirementsValid() || requirements.m_TaskValue > planets) {
            Fault("m_Requirements", QString("a kind, a reward and at most %1 planets").arg(planets),
                  JsonText(ToJson(requirements)));
        }
    }

    void CheckTemplate() {
        const int planets = m_Sector.GetObjectOfTypeCount(ESpaceObjectTypes::Planet);
        if (planets < SectorCheck::MIN_TEMPLATE_PLANETS) {
            Fault(OBJECTS, QString("at least %1 planets").arg(SectorCheck::MIN_TEMPLATE_PLANETS),
                  QString::number(planets));
        }
        const std::vector<Object>& objects = m_Sector.m_SpaceObjectListMaster;
        // The test for an empty list must come first, as back() needs an element.
        if (!objects.empty() && objects.back().sObjType == ESpaceObjectTypes::Wormhole) {
            // The generator puts the one asteroid field that a sector must have on the last object.
            Fault(OBJECTS + "." + QString::number(objects.size() - 1) + ".sObjType", "a planet last",
                  "a wormhole");
        }
    }

    const SectorData& m_Sector;
    const Kind m_Kind;
    QSet<QString> m_IDs;
    QSet<int> m_Places;
    QStringList m_Faults;
};

}  // namespace

QStringList SectorCheck::Faults(const QString& text, Kind kind) {
    QString error;
    const std::optional<Json> json = ParseJson(text, &error);
    if (!json) {
        // An empty text gets its own wording in place of the parser's error.
        return {"(top): expected a sector record, not " + (text.isEmpty() ? "an empty line" : error)};
    }
    SectorData sector;
    JsonReader reader(JsonReader::Mode::Strict);
    reader.Read(*json, sector);
    // The checks run whatever the strict reader found, so one call reports faults of form first
    // and then those of content.
    return reader.Faults() + Checker(sector, kind).Run();
}
