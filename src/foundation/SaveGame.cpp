/*
 * Keeps the player's progress as records, each under its own key in the key-value store: a fixed
 * set of global ones and three for each colony. LoadAll first imports the save file if that is
 * preferred, then LoadFromStore loads the global records, mends the list of colonies and loads the
 * colonies by it. Damage does not stop the loading; what was lost is collected and told through
 * GameManager::TellPlayer. The colonies' slots are owned by m_ActivePlanets, and the planetData
 * pointers only point into one of them, so they must be cleared before that slot goes.
 */
#include "foundation/SaveGame.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

#include "foundation/GameManager.h"
#include "foundation/save/ExportText.h"
#include "foundation/save/SaveKeys.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Maths.h"
#include "platform/text/Content.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("SaveGame");
using save_keys::HAS_SAVE;
using save_records::ELoadOutcome;

// The pointers lead into the given planet and must not be kept longer than it lives.
std::array<SaveGame::SaveGameData*, 3> RecordsOf(SaveGame::SActivePlanetSaveData& planet) {
    return {&planet.dataHF, &planet.dataLF, &planet.dataULF};
}

/// A value of another type than text is kept aside like any other that cannot be read.
ELoadOutcome LoadRecord(SaveGame::SaveGameData* record) {
    const QString& key = record->GetSaveID();
    if (KeyValueStore::HasKey(key) && !KeyValueStore::HoldsText(key)) {
        save_records::KeepAside(key, KeyValueStore::GetAsText(key));
        return ELoadOutcome::NotAtAll;
    }
    return record->Load(KeyValueStore::GetString(key));
}

/// What each record holds, as the player is told it when it could not be read whole.
QString NamesOfParts(const QStringList& saveIDs) {
    // Matched by prefix, since a colony's key continues with the planet's ID after the last
    // underscore. No entry is a prefix of another, so their order does not matter.
    static const std::array<std::pair<const char*, const char*>, 10> PARTS = {{
        {"Save_UnlockData", "@G_SavePartUnlocks"},
        {"Save_GeneralData", "@G_SavePartGeneral"},
        {"Save_SpaceMapData", "@G_SavePartSpaceMap"},
        {"Save_ResearchData", "@G_SavePartResearch"},
        {"Save_PlayerData", "@G_SavePartPlayer"},
        {"Save_TutorialData", "@G_SavePartTutorials"},
        {"Save_PellarinData", "@G_SavePartLessons"},
        {"Save_PlanetData_HF_", "@G_SavePartColonyMoney"},
        {"Save_PlanetData_LF_", "@G_SavePartColonyRegions"},
        {"Save_PlanetData_ULF_", "@G_SavePartColonyMap"},
    }};
    QStringList names;
    for (const QString& saveID : saveIDs) {
        const auto part =
            std::ranges::find_if(PARTS, [&](const auto& entry) { return saveID.startsWith(entry.first); });
        // A key without an entry is shown as it is.
        names.append(part != PARTS.end() ? Localization::Get(part->second) : saveID);
    }
    return names.join(Localization::Get("@G_ListSeparator"));
}

/// Settings are numbers in the store, but every value of an import is text. "nan" and "inf" are no numbers
/// here: kept as text, they leave the setting at its default.
void StoreImported(const QString& key, const QString& value) {
    LOG.Info("Saving " + key + " key as " + value);
    bool isInt = false;
    bool isFloat = false;
    const int whole = value.toInt(&isInt);
    const float number = value.toFloat(&isFloat);
    isFloat = isFloat && std::isfinite(number);
    if (key == HAS_SAVE || (key.startsWith("Settings_") && (isInt || isFloat))) {
        // A "Settings_" value of "0.5" is stored as a float and one of "1" as an int. A record's
        // value stays text even when it looks like a number.
        isInt ? KeyValueStore::SetInt(key, whole) : KeyValueStore::SetFloat(key, number);
    } else {
        KeyValueStore::SetString(key, value);
    }
}

}  // namespace

// Holding the records by value lets Reset assign fresh ones in place, so the pointers handed out
// by the constructor stay valid.
struct SaveGame::GlobalRecords {
    UnlockData unlock;
    GeneralData general;
    SpaceMap_Data spaceMap;
    ResearchData research;
    PlayerData player;
    TutorialSaveData tutorial;
    PellarinSaveData pellarin;
};

SaveGame::SaveGame() : m_Globals(std::make_unique<GlobalRecords>()) {
    // The named pointers are set while the list is built. The order here is also the order of
    // loading, saving and exporting.
    m_AllData = {
        unlockData = &m_Globals->unlock,     generalData = &m_Globals->general,
        spaceMapData = &m_Globals->spaceMap, researchData = &m_Globals->research,
        playerData = &m_Globals->player,     tutorialData = &m_Globals->tutorial,
        pellarinData = &m_Globals->pellarin,
    };
}

// Defined here because the unique_ptr needs the complete GlobalRecords to destroy it.
SaveGame::~SaveGame() = default;

void SaveGame::OnCreate() {
    // Has to be set before LoadAll, which opens this file through ImportSaveFile.
    m_LocalSaveFilePath = Device::DataFolder() + "/KV_SaveGame.sav";
    saveGame = this;
    LoadAll();
}

int SaveGame::FromFloat(float value) {
    // Keeps two decimal places as a whole number, rounded down: 1.239 becomes 123, and -0.005
    // becomes -1.
    return FloorToInt(value * 100.0F);
}

void SaveGame::Reset() {
    *m_Globals = {};
    // The pointers are cleared before the slots they lead into are destroyed.
    PointAtPlanet(nullptr);
    m_ActivePlanets.clear();
}

bool SaveGame::HasLocalSaveGame() {
    // Records without the flag count as a save too, just as LoadFromStore treats them.
    return KeyValueStore::GetInt(HAS_SAVE) == 1 || (saveGame && saveGame->HasAnyRecord());
}

QStringList SaveGame::GetGlobalKeys() const {
    QStringList keys;
    std::ranges::transform(m_AllData, std::back_inserter(keys), &SaveGameData::GetSaveID);
    return keys;
}

void SaveGame::LoadAll() {
    LOG.Info("LoadAll called.");
    // Comes first because it writes the file's records into the store, from which the next call
    // reads. If there is no file, or it is refused, the store stays as it was.
    ImportSaveFile();
    LoadFromStore();
}

void SaveGame::ImportSaveFile() {
    QFile file(m_LocalSaveFilePath);
    if (m_PreferSaveFileOverPreferences && file.open(QIODevice::ReadOnly)) {
        // False, because LoadAll goes on to load from the store itself.
        LoadFromImportString(QString::fromUtf8(file.readAll()), false);
    }
}

void SaveGame::LoadFromStore() {
    // Starts from fresh records, so that nothing of a save loaded earlier remains.
    Reset();
    bool isDamaged = false;
    // Once flagged, a save has all its global records, since the flag is only ever written with them.
    const bool isFlagged = KeyValueStore::HasKey(HAS_SAVE);
    if (KeyValueStore::GetInt(HAS_SAVE) != 1) {
        // Wherever a record is, there is a save. Without the flag it is one that has not yet been saved
        // whole, or whose flag went: the next whole save writes it. Only a flag of another value or type is
        // damage.
        if (!HasAnyRecord()) {
            LOG.Info("No local save game found. Aborting.");
            return;
        }
        LOG.Warning("The flag '" + QString(HAS_SAVE) + "' holds '" + KeyValueStore::GetAsText(HAS_SAVE) +
                    "', but the save's records are there. They are loaded.");
        if (isFlagged) {
            isDamaged = true;
            KeyValueStore::SetInt(HAS_SAVE, 1);
        }
    }
    ELoadOutcome playerOutcome = ELoadOutcome::Whole;
    QStringList lostParts;
    for (SaveGameData* record : m_AllData) {
        const ELoadOutcome outcome = LoadRecord(record);
        // A record with nothing in it counts as lost only in a flagged save, which must have them
        // all. Without the flag it may simply never have been saved. A record read in part or not
        // at all counts in both cases.
        if (outcome != ELoadOutcome::Whole && (isFlagged || outcome != ELoadOutcome::Nothing)) {
            lostParts.append(record->GetSaveID());
        }
        playerOutcome = record == playerData ? outcome : playerOutcome;
    }
    // The search runs only if the player record was not whole, since a whole one already lists its
    // colonies. If planets are found, the notice about the rebuilt list replaces the one about the
    // lost player record.
    if (playerOutcome != ELoadOutcome::Whole && FindStrandedPlanets()) {
        lostParts.removeOne(playerData->GetSaveID());
        GameManager::TellPlayer("@G_SavePlayerRebuilt");
    }
    if (!lostParts.isEmpty()) {
        GameManager::TellPlayer("@G_SaveGlobalDamaged", {NamesOfParts(lostParts)});
    } else if (isDamaged) {
        GameManager::TellPlayer("@G_SaveRecordDamaged");
    }
    // Has to come after the stranded planets were added and before the loop, so that each colony
    // loaded below has at least one stored record.
    DropColoniesWithoutRecords();
    for (const QString& id : playerData->m_ActivePlanetIDs) {
        // Each slot lives in its own unique_ptr, so its address stays the same while the vector
        // grows.
        SActivePlanetSaveData& planet =
            *m_ActivePlanets.emplace_back(std::make_unique<SActivePlanetSaveData>(id));
        QStringList lostOfPlanet;
        for (SaveGameData* record : RecordsOf(planet)) {
            // Unlike above, an absent record counts as lost here even without the flag, because at
            // least one of the colony's three is stored.
            if (LoadRecord(record) != ELoadOutcome::Whole) {
                lostOfPlanet.append(record->GetSaveID());
            }
        }
        planet.dataLF.PostLoadProcess();
        if (!lostOfPlanet.isEmpty()) {
            GameManager::TellPlayer("@G_SaveColonyDamaged",
                                    {spaceMapData->GetPlanetName(id), NamesOfParts(lostOfPlanet)});
        }
    }
}

// A colony of which no record at all is stored was never played: a landing cut short before its first save,
// or an id that a damaged or edited list names. It is no colony and takes no landing pod. Where the id names
// a planet of the sector other than the one being landed on, its records went with some damage, and the
// player is told that it was lost.
void SaveGame::DropColoniesWithoutRecords() {
    QStringList dropped;
    playerData->m_ActivePlanetIDs.removeIf([&](const QString& id) {
        // A temporary planet, built only to learn the keys of its three records.
        SActivePlanetSaveData planet(id);
        const auto records = RecordsOf(planet);
        const bool isStored = std::ranges::any_of(
            records, [](const SaveGameData* record) { return KeyValueStore::HasKey(record->GetSaveID()); });
        if (!isStored) {
            dropped.append(id);
        }
        return !isStored;
    });
    if (dropped.isEmpty()) {
        return;
    }
    LOG.Warning("The player record lists the colonies " + dropped.join(", ") +
                ", of which no record is stored. They are no longer colonies.");
    for (const QString& id : dropped) {
        const QString name = spaceMapData->GetPlanetName(id);
        if (id == playerData->m_CurrentPlanetID) {
            playerData->m_CurrentPlanetID.clear();
        } else if (name != id) {
            GameManager::TellPlayer("@G_SavePlanetLost", {name});
        }
    }
    // Without this the same colonies would be found, and reported, again at the next start.
    playerData->Save();
}

bool SaveGame::HasAnyRecord() const {
    return std::ranges::any_of(GetGlobalKeys(), KeyValueStore::HasKey) ||
           !save_keys::StoredPlanetIDs().isEmpty();
}

// Without a player record that can be read, the planets whose records are there are the colonised ones.
bool SaveGame::FindStrandedPlanets() {
    QStringList stranded = save_keys::StoredPlanetIDs();
    // Planets that the list already holds are taken out, so that none is entered twice.
    stranded.removeIf([&](const QString& id) { return playerData->m_ActivePlanetIDs.contains(id); });
    if (stranded.isEmpty()) {
        return false;
    }
    LOG.Warning("The player record did not list the planets " + stranded.join(", ") +
                ", whose records are there. They are colonised again.");
    playerData->m_ActivePlanetIDs += stranded;
    playerData->Save();
    return true;
}

void SaveGame::SaveAll() {
    LOG.Info("SaveAll called.");
    KeyValueStore::SetInt(HAS_SAVE, 1);
    std::ranges::for_each(m_AllData, &SaveGameData::Save);
    // PointAtPlanet sets and clears the three pointers together, so one check does for all. They
    // are null while no planet is active.
    if (planetData_HighFrequency) {
        planetData_HighFrequency->Save();
        planetData_LowFrequency->Save();
        planetData_UltraLowFrequency->Save();
    }
    WriteSaveFile();
    LOG.Info("Saved.");
}

void SaveGame::WriteSaveFile() {
    if (!m_PreferSaveFileOverPreferences) {
        return;
    }
    QSaveFile file(m_LocalSaveFilePath);
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failure
    // in any of these steps leaves the previous save file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(SaveToExportString(true).toUtf8()) < 0 ||
        !file.commit()) {
        LOG.Error("Could not write " + m_LocalSaveFilePath + ": " + file.errorString());
    }
}

// Writes two lines for each record, its key and then its text. All loaded colonies are included,
// not just the active one.
QString SaveGame::SaveToExportString(bool encrypt) {
    QString text;
    const auto append = [&](const SaveGameData* record) {
        text += record->GetSaveID() + '\n' + record->Save() + '\n';
    };
    std::ranges::for_each(m_AllData, append);
    for (const auto& planet : m_ActivePlanets) {
        std::ranges::for_each(RecordsOf(*planet), append);
    }
    return encrypt ? export_text::Scramble(text) : text;
}

bool SaveGame::LoadFromImportString(const QString& text, bool loadAfterDecrypt) {
    const std::optional<QString> plain = export_text::Unscramble(text);
    // Text that cannot be unscrambled answers false before anything is written.
    return plain && LoadFromDecryptedString(*plain, loadAfterDecrypt);
}

QString SaveGame::CheckImport(const QString& plainText) const {
    return save_keys::CheckImport(plainText, GetGlobalKeys()).fault;
}

std::optional<QHash<QString, QString>> SaveGame::ReadImport(const QString& plainText) const {
    const save_keys::ImportPairs checked = save_keys::CheckImport(plainText, GetGlobalKeys());
    if (!checked.fault.isEmpty()) {
        return std::nullopt;
    }
    QHash<QString, QString> records;
    for (const auto& [key, value] : checked.pairs) {
        // Should a key come twice, the later value wins, as it does when an import is stored.
        records.insert(key, value);
    }
    return records;
}

bool SaveGame::LoadFromDecryptedString(const QString& text, bool loadAfterDecrypt) {
    // The whole text is checked before the first write, so a refused import leaves the existing
    // save as it was.
    const save_keys::ImportPairs checked = save_keys::CheckImport(text, GetGlobalKeys());
    if (!checked.fault.isEmpty()) {
        LOG.Warning("The save to import is refused, and nothing of it written: " + checked.fault + ".");
        return false;
    }
    if (!checked.refusedKeys.isEmpty()) {
        LOG.Warning("The save to import names keys that are not the save's own. They are left out: " +
                    checked.refusedKeys.join(", "));
        GameManager::TellPlayer("@G_ImportForeignKeys");
    }
    // Set before the pairs, so that a flag carried by the import itself has the last word.
    KeyValueStore::SetInt(HAS_SAVE, 1);
    for (const auto& [key, value] : checked.pairs) {
        StoreImported(key, value);
    }
    if (loadAfterDecrypt) {
        // Not LoadAll: the old save file would win over what was just imported.
        LoadFromStore();
        // Brings the save file up to the imported state. Otherwise the next LoadAll would put the
        // old file's records back over it.
        WriteSaveFile();
    }
    return true;
}

void SaveGame::LoadDemoSaveFile() {
    // The demo save is read as plain text, so it skips the unscrambling and is loaded at once.
    LoadFromDecryptedString(Content::ReadText(m_DemoSaveFile), true);
}

bool SaveGame::HasActivePlanetSave(const QString& id) const {
    // Asks the player record's list, whereas GetActivePlanetSave looks through the loaded slots.
    // An ID can be listed before its slot exists, as happens during loading.
    return !id.isEmpty() && playerData->m_ActivePlanetIDs.contains(id);
}

SaveGame::SActivePlanetSaveData* SaveGame::GetActivePlanetSave(const QString& id) const {
    const auto found = std::ranges::find(m_ActivePlanets, id, &SActivePlanetSaveData::planetID);
    // The slot stays owned by m_ActivePlanets, so the pointer is valid only until that slot is
    // erased.
    return id.isEmpty() || found == m_ActivePlanets.end() ? nullptr : found->get();
}

void SaveGame::AddActivePlanetSave(QString id, bool makeActive) {
    SActivePlanetSaveData* planet = GetActivePlanetSave(id);
    if (!planet) {
        // The slot takes its copy of the ID first, because the list below moves the string away.
        planet = m_ActivePlanets.emplace_back(std::make_unique<SActivePlanetSaveData>(id)).get();
        if (!playerData->m_ActivePlanetIDs.contains(id)) {
            playerData->m_ActivePlanetIDs.append(std::move(id));
            // The list is saved before the new colony has any record in the store. If the game
            // ends in between, DropColoniesWithoutRecords removes the ID at the next load.
            playerData->Save();
        }
    }
    if (makeActive) {
        MakeActivePlanet(planet);
    }
}

void SaveGame::SelectActivePlanetSave(QString id) {
    AddActivePlanetSave(std::move(id), true);
}

// Makes the slot's records the current ones and notes the planet in the player record, which is
// saved at once. A null slot leaves no planet active and clears the noted ID.
void SaveGame::MakeActivePlanet(SActivePlanetSaveData* slot) {
    PointAtPlanet(slot);
    if (slot) {
        slot->dataLF.PostLoadProcess();
    }
    playerData->m_CurrentPlanetID = slot ? slot->planetID : QString();
    LOG.Info(slot ? "Setting active planet save to planet " + slot->planetID
                  : "Active Planet Save resetted to none");
    playerData->Save();
}

void SaveGame::PointAtPlanet(SActivePlanetSaveData* slot) {
    planetData_HighFrequency = slot ? &slot->dataHF : nullptr;
    planetData_LowFrequency = slot ? &slot->dataLF : nullptr;
    planetData_UltraLowFrequency = slot ? &slot->dataULF : nullptr;
}

void SaveGame::DeleteActivePlanetSave(QString id) {
    if (!HasActivePlanetSave(id)) {
        return;
    }
    playerData->m_ActivePlanetIDs.removeAll(id);
    SActivePlanetSaveData* planet = GetActivePlanetSave(id);
    if (!planet) {
        return;
    }
    // The keys come from the slot's own records, so they are deleted while the slot still exists.
    for (const SaveGameData* record : RecordsOf(*planet)) {
        KeyValueStore::DeleteKey(record->GetSaveID());
    }
    // Comparing one address is enough to recognise the active planet, since the three pointers
    // always change together. They must be cleared before the slot is erased below.
    if (planetData_UltraLowFrequency == &planet->dataULF) {
        MakeActivePlanet(nullptr);
    }
    std::erase_if(m_ActivePlanets, [&](const auto& slot) { return slot.get() == planet; });
}

void SaveGame::DeleteAllActivePlanetSaves() {
    // Goes through a copy, because DeleteActivePlanetSave removes IDs from the list itself.
    for (const QString& id : QStringList(playerData->m_ActivePlanetIDs)) {
        DeleteActivePlanetSave(id);
    }
    // Also clears what the loop may leave behind, such as a slot whose ID was not in the list.
    playerData->m_ActivePlanetIDs.clear();
    playerData->Save();
    PointAtPlanet(nullptr);
    m_ActivePlanets.clear();
}

QStringList SaveGame::GetActivePlanetIDs() const {
    QStringList ids;
    std::ranges::transform(m_ActivePlanets, std::back_inserter(ids), &SActivePlanetSaveData::planetID);
    return ids;
}

int SaveGame::GetActivePlanetSavesCount() const {
    // Counts the IDs in the player record, not the loaded slots that GetActivePlanetIDs goes
    // through.
    return static_cast<int>(playerData->m_ActivePlanetIDs.size());
}
