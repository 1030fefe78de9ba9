/*
 * Finds the text of a sector, builds the sector on the map and moves the player on to the next
 * one. An index within the file of hand-made sectors gives that line; a higher one has a sector
 * generated from a random template. Both come out as JSON text, which is checked by
 * ParsePlayableSector before anything is built and is also what the save keeps. LoadNewSector
 * joins the steps: make and check the text, pay and save, then rebuild the map and place the ship.
 */
#include "space/sector/SpaceMapEditorTools.h"

#include <QRegularExpression>

#include "foundation/GameManager.h"
#include "platform/device/StoreTransaction.h"
#include "platform/scene/Random.h"
#include "platform/text/Content.h"
#include "space/SpaceSupport.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/objects/Wormhole.h"
#include "space/sector/Sector.h"
#include "space/sector/SectorCheck.h"
#include "space/sector/SectorGenerator.h"
#include "space/ship/ColonyShip.h"
#include "tutorials/TutorialSystem.h"

using namespace space;

namespace {

/// Reports what is wrong with a line in the same words as the content checks, so that a mistake that slipped
/// through shows in the log of the game that reads it.
void ReportFaults(const QString& path, int index, const QString& line, SectorCheck::Kind kind) {
    // Editors count lines from 1, the index from 0. The faults are only reported; whether the line
    // can be used is decided by the caller.
    const QString where = QString("%1 line %2").arg(SpaceMapEditorTools::SectorFileOf(path)).arg(index + 1);
    for (const QString& fault : SectorCheck::Faults(line, kind)) {
        Content::ReportFault(where, fault);
    }
}

/// Never the same template twice in a row, if there is a choice.
int DrawTemplateIndex(int templateCount) {
    // Needs at least one template. With several it draws until the index differs from the last
    // one; with a single one the condition fails at once, which keeps the loop from running for
    // ever. The choice is saved so that the rule also holds after a restart.
    int index = 0;
    do {
        index = Random::Range(0, templateCount);
    } while (templateCount > 1 && index == MapRecord().m_LastSectorTemplateIndex);
    MapRecord().m_LastSectorTemplateIndex = index;
    MapRecord().Save();
    return index;
}

/// None, and the reason in the log, for a text that cannot be played.
std::optional<SectorData> ParsePlayableSector(const QString& text) {
    QStringList faults;
    std::optional<SectorData> data = SectorData::LoadFromString(text, &faults);
    // Text that parses can still lack a starting wormhole, which BuildSector uses without a test.
    // Resetting the data sends this case through the same warning as unreadable text.
    if (data && !data->HasStartingWormhole()) {
        faults.append("m_SpaceObjectListMaster: expected a starting wormhole, not none");
        data.reset();
    }
    if (!data) {
        LOG.Warning("A sector cannot be played: " + faults.join("; ") + " in " +
                    (text.size() > 80 ? text.left(80) + "..." : text));
    }
    return data;
}

/// Leaves the player where they are, whatever comes of it.
QString MakeNextSectorText() {
    // Missions are chosen by the sector that the record names.
    const QString text = SpaceMapEditorTools::MakeSectorText(++MapRecord().m_CurrentSectorIndex);
    --MapRecord().m_CurrentSectorIndex;
    // DrawTemplateIndex may have saved the record while the index was raised. This save puts the
    // true index back on disk, so that quitting now does not skip a sector.
    MapRecord().Save();
    return text;
}

// Clears the progress of the old sector before naming the new one. The index and the text of the
// sector are saved together, as they must describe the same sector. The caller has to have checked
// the text.
void AdvanceSave(const QString& nextSectorText) {
    SaveGame::saveGame->DeleteAllActivePlanetSaves();
    MapRecord().ResetSpaceObjectData();
    ++MapRecord().m_CurrentSectorIndex;
    MapRecord().m_CurrentSectorAsString = nextSectorText;
    MapRecord().Save();
    GameManager::UnlockUIElements_SafetyNet();
    SaveGame::saveGame->unlockData->Save();
    GameManager::CreateCloudBackupSoon();
}

}  // namespace

void SpaceMapEditorTools::OnCreate() {
    instance = this;
}

// Takes a copy because remove changes the string in place: "My Sectors" becomes
// "data/MySectors.jsonl".
QString SpaceMapEditorTools::SectorFileOf(QString path) {
    return "data/" + path.remove(' ') + ".jsonl";
}

QStringList SpaceMapEditorTools::ReadSectorFile(const QString& path) {
    return SplitSectorLines(Content::ReadText(SectorFileOf(path)));
}

QStringList SpaceMapEditorTools::SplitSectorLines(const QString& text) {
    // The pair comes first, so that a Windows line end counts as one break and not as two with an
    // empty line between them.
    static const QRegularExpression LINE_BREAK("\r\n|\r|\n");
    QStringList lines = text.split(LINE_BREAK);
    // A split gives at least one entry, so back() is valid even for empty text, which ends up as
    // an empty list. Only one empty entry is dropped, the one after the final break; blank lines
    // elsewhere stay, so that indices keep matching the line numbers.
    if (lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QString SpaceMapEditorTools::GetSectorAsJSONStringByIndex(int index) {
    if (index < 0) {
        LOG.Error("Cannot load Sector. Sector cannot be found. (Check GetSectorIndexFromString first)");
        return {};
    }
    const QStringList lines = ReadSectorFile(sSectorFilePath);
    if (!lines.isEmpty() && index >= lines.size()) {
        // Widened before adding 1, so that the largest int does not overflow.
        LOG.Error(QString("Trying to load sector %1 from the file, but there are only %2 entries in the file")
                      .arg(qint64{index} + 1)
                      .arg(lines.size()));
    }
    if (index < lines.size()) {
        ReportFaults(sSectorFilePath, index, lines[index], SectorCheck::Kind::HandMade);
    }
    // Gives an empty string when the index is past the end, which ParsePlayableSector then
    // rejects.
    return lines.value(index);
}

int SpaceMapEditorTools::GetSectorCount() {
    return static_cast<int>(ReadSectorFile(sSectorFilePath).size());
}

// Returns empty text on failure. The seed override fixes only what SectorGenerator draws; the
// template is drawn before that from the shared random source.
QString SpaceMapEditorTools::GenerateNewSector(int sectorIndex, int seedOverride) {
    const QStringList templates = ReadSectorFile(m_TemplateSectorFile);
    if (templates.isEmpty()) {
        return {};
    }
    const int index = DrawTemplateIndex(static_cast<int>(templates.size()));
    ReportFaults(m_TemplateSectorFile, index, templates[index], SectorCheck::Kind::Template);
    const std::optional<SectorData> layout = SectorData::LoadFromString(templates[index]);
    const std::optional<SectorData> sector =
        layout ? SectorGenerator::Generate(*layout, sectorIndex, seedOverride) : std::nullopt;
    if (!sector) {
        LOG.Error(QString("Line %1 of %2 is no sector with a planet and a starting wormhole")
                      .arg(index + 1)
                      .arg(m_TemplateSectorFile));
        return {};
    }
    return sector->SaveToString();
}

QString SpaceMapEditorTools::MakeSectorText(int index) {
    // With 20 lines in the file, indices 0 to 19 are hand-made and 20 is the first generated one.
    // The -1 asks for a random seed.
    return index < GetSectorCount() ? GetSectorAsJSONStringByIndex(index) : GenerateNewSector(index, -1);
}

// On false the current sector is left untouched, because the reset happens only in BuildSector.
bool SpaceMapEditorTools::LoadSectorFromJSON(const QString& text) {
    const std::optional<SectorData> data = ParsePlayableSector(text);
    if (data) {
        BuildSector(*data);
    }
    return data.has_value();
}

// Expects data with a starting wormhole, and a map record that already holds this sector's index,
// since requirements made here scale with it.
void SpaceMapEditorTools::BuildSector(const SectorData& data) {
    Sector& sector = *m_CurrentSector;
    sector.ResetEverything();
    sector.m_SectorID = data.m_SectorID;
    sector.UpdateName();
    sector.m_SectorNameIndices = data.m_SectorNameIndices == NameIndices{}
                                     ? Database::GenerateSectorNameIndices()
                                     : data.m_SectorNameIndices;
    sector.m_SectorRequirements =
        data.m_Requirements.AreRequirementsValid()
            ? data.m_Requirements
            : SectorGenerator::GenerateSectorRequirements(data, MapRecord().m_CurrentSectorIndex);

    // All objects have to exist before the lines, which find their ends by id.
    for (const SectorData::SObjData& object : data.m_SpaceObjectListMaster) {
        sector.CreateSpaceObjectFromSObjData(object);
    }
    const auto findEnd = [&sector](const QString& id) {
        SpaceObject* end = sector.GetSpaceObjectByID(id);
        if (!end) {
            LOG.Error(QString("SpaceObject with id %1 return null").arg(id));
        }
        return end;
    };
    for (const SectorData::LineObjData& line : data.m_LineConnectorsMaster) {
        // Both ends are looked up before the test, so two missing ids are both logged. Such a line
        // is left out and the rest of the sector is still built.
        SpaceObject* start = findEnd(line.start_ID);
        SpaceObject* end = findEnd(line.end_ID);
        if (start && end) {
            sector.CreateConnectionFromTo(start, end);
        }
    }
    sector.UpdateAllSpaceObjectsAndConnections();
    sector.GetStartingWormhole()->SetCompleted();
}

void SpaceMapEditorTools::LoadNewSector() {
    if (GameManager::IsLoading) {
        return;
    }
    // The new sector is made and checked before anything is paid, deleted or saved, so a failure
    // leaves the player's sector and progress as they were.
    const QString text = MakeNextSectorText();
    const std::optional<SectorData> next = ParsePlayableSector(text);
    if (!next) {
        LOG.Error("The next sector could not be made, so the ship stays in this one");
        return;
    }

    // Rewards and advance reach the disk together, so that quitting cannot earn the rewards twice.
    const StoreTransaction transaction;
    // Has to come before BuildSector, which overwrites these requirements with those of the next
    // sector.
    m_CurrentSector->m_SectorRequirements.AwardSectorRewards();
    AdvanceSave(text);

    SpaceMap::CancelSelection();
    // Follows AdvanceSave, so that the record already names the new sector. The ship is placed
    // afterwards, as the wormhole it starts from is created here.
    BuildSector(*next);
    ColonyShip* ship = SpaceMap::GetColonyShip();
    ship->PlaceAt(m_CurrentSector->GetStartingWormhole(), ColonyShip::BESIDE_WORMHOLE);
    ship->StartOrbiting();

    SpaceMapScreen::UpdateSectorName();
    SpaceMap::CenterPlanetCameraOnShip(false, false);
    TutorialSystem::EndAllHighlighting();
    SpaceMap::Instance->SavePlayerData();
}

QString SpaceMapEditorTools::GetSectorName() const {
    return m_CurrentSector->GetSectorName();
}
