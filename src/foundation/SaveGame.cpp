#include "foundation/SaveGame.h"

#include <QFile>
#include <QSaveFile>

#include "foundation/save/ExportText.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Maths.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"

namespace {

const Log LOG("SaveGame");
constexpr const char* HAS_SAVE_KEY = "Save_HasSaveGame";

std::array<SaveGame::SaveGameData*, 3> RecordsOf(SaveGame::SActivePlanetSaveData& planet) {
    return {&planet.dataHF, &planet.dataLF, &planet.dataULF};
}

void LoadRecord(SaveGame::SaveGameData* record) {
    record->Load(KeyValueStore::GetString(record->GetSaveID()));
}

void StorePairs(const QString& plainText) {
    KeyValueStore::SetInt(HAS_SAVE_KEY, 1);
    const QStringList lines = plainText.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString key = lines[i].trimmed();
        const QString value = lines[i + 1].trimmed();
        LOG.Info("Saving " + key + " key as " + value);
        KeyValueStore::SetString(key, value);
    }
}

}  // namespace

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
    m_AllData = {
        unlockData = &m_Globals->unlock,     generalData = &m_Globals->general,
        spaceMapData = &m_Globals->spaceMap, researchData = &m_Globals->research,
        playerData = &m_Globals->player,     tutorialData = &m_Globals->tutorial,
        pellarinData = &m_Globals->pellarin,
    };
}

SaveGame::~SaveGame() = default;

void SaveGame::OnCreate() {
    m_LocalSaveFilePath = Device::DataFolder() + "/KV_SaveGame.sav";
    saveGame = this;
    LoadAll();
}

int SaveGame::FromFloat(float value) {
    return FloorToInt(value * 100.0F);
}

void SaveGame::Reset() {
    *m_Globals = {};
    PointAtPlanet(nullptr);
    m_ActivePlanets.clear();
}

bool SaveGame::HasLocalSaveGame() {
    return KeyValueStore::GetInt(HAS_SAVE_KEY) == 1;
}

void SaveGame::LoadAll() {
    LOG.Info("LoadAll called.");
    ImportSaveFile();
    LoadFromStore();
}

void SaveGame::ImportSaveFile() {
    QFile file(m_LocalSaveFilePath);
    if (m_PreferSaveFileOverPreferences && file.open(QIODevice::ReadOnly)) {
        LoadFromImportString(QString::fromUtf8(file.readAll()), false);
    }
}

void SaveGame::LoadFromStore() {
    Reset();
    if (!HasLocalSaveGame()) {
        LOG.Info("No local save game found. Aborting.");
        return;
    }
    std::ranges::for_each(m_AllData, LoadRecord);
    for (const QString& id : playerData->m_ActivePlanetIDs) {
        SActivePlanetSaveData& planet =
            *m_ActivePlanets.emplace_back(std::make_unique<SActivePlanetSaveData>(id));
        std::ranges::for_each(RecordsOf(planet), LoadRecord);
        planet.dataLF.PostLoadProcess();
    }
}

void SaveGame::SaveAll() {
    LOG.Info("SaveAll called.");
    KeyValueStore::SetInt(HAS_SAVE_KEY, 1);
    std::ranges::for_each(m_AllData, &SaveGameData::Save);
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
    if (!file.open(QIODevice::WriteOnly) || file.write(SaveToExportString(true).toUtf8()) < 0 ||
        !file.commit()) {
        LOG.Error("Could not write " + m_LocalSaveFilePath + ": " + file.errorString());
    }
}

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
    if (plain) {
        LoadFromDecryptedString(*plain, loadAfterDecrypt);
    }
    return plain.has_value();
}

void SaveGame::LoadFromDecryptedString(const QString& text, bool loadAfterDecrypt) {
    StorePairs(text);
    if (loadAfterDecrypt) {
        // Not LoadAll: the old save file would win over what was just imported.
        LoadFromStore();
        WriteSaveFile();
    }
}

void SaveGame::LoadDemoSaveFile() {
    LoadFromDecryptedString(Content::ReadText(m_DemoSaveFile), true);
}

bool SaveGame::HasActivePlanetSave(const QString& id) const {
    return !id.isEmpty() && playerData->m_ActivePlanetIDs.contains(id);
}

SaveGame::SActivePlanetSaveData* SaveGame::GetActivePlanetSave(const QString& id) const {
    const auto found = std::ranges::find(m_ActivePlanets, id, &SActivePlanetSaveData::planetID);
    return id.isEmpty() || found == m_ActivePlanets.end() ? nullptr : found->get();
}

void SaveGame::AddActivePlanetSave(QString id, bool makeActive) {
    SActivePlanetSaveData* planet = GetActivePlanetSave(id);
    if (!planet) {
        planet = m_ActivePlanets.emplace_back(std::make_unique<SActivePlanetSaveData>(id)).get();
        if (!playerData->m_ActivePlanetIDs.contains(id)) {
            playerData->m_ActivePlanetIDs.append(std::move(id));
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
    for (const SaveGameData* record : RecordsOf(*planet)) {
        KeyValueStore::DeleteKey(record->GetSaveID());
    }
    if (planetData_UltraLowFrequency == &planet->dataULF) {
        MakeActivePlanet(nullptr);
    }
    std::erase_if(m_ActivePlanets, [&](const auto& slot) { return slot.get() == planet; });
}

void SaveGame::DeleteAllActivePlanetSaves() {
    for (const QString& id : QStringList(playerData->m_ActivePlanetIDs)) {
        DeleteActivePlanetSave(id);
    }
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
    return static_cast<int>(playerData->m_ActivePlanetIDs.size());
}
