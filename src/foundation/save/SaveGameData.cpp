#include "foundation/save/SaveGameData.h"

#include "foundation/save/ExportText.h"
#include "foundation/save/GlobalRecords.h"
#include "foundation/save/PlanetRecords.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Log.h"

namespace save_records {
namespace {

const Log LOG("SaveGame");

}  // namespace

QString SaveGameData::GetJson() const {
    return export_text::EscapeTokens(JsonText(WriteFields()));
}

QString SaveGameData::Save() const {
    LOG.Info("Saving '" + m_SaveID + "'");
    QString json = GetJson();
    KeyValueStore::SetString(m_SaveID, json);
    return json;
}

void SaveGameData::Load(const QString& text) {
    LOG.Info("Loading " + m_SaveID + " as " + text);
    if (text.isEmpty()) {
        return;
    }
    const std::optional<Json> json = ParseJson(text);
    const bool wasRead = json && ReadFields(*json);
    const bool wasRepaired = Repair();
    if (!wasRead || wasRepaired) {
        const QString asideKey = m_SaveID + "_Damaged";
        LOG.Warning(QString("The record '%1' is damaged. Its text is kept as '%2'.").arg(m_SaveID, asideKey));
        KeyValueStore::SetString(asideKey, text);
    }
}

// Defined here so that the JSON templates are compiled once, not in every file that uses a record.
#define DEFINE_SAVED_FIELDS(Record)             \
    Json Record::WriteFields() const {          \
        return ToJson(*this);                   \
    }                                           \
    bool Record::ReadFields(const Json& json) { \
        return FromJson(json, *this);           \
    }

DEFINE_SAVED_FIELDS(UnlockData)
DEFINE_SAVED_FIELDS(GeneralData)
DEFINE_SAVED_FIELDS(SpaceMap_Data)
DEFINE_SAVED_FIELDS(ResearchData)
DEFINE_SAVED_FIELDS(PlayerData)
DEFINE_SAVED_FIELDS(TutorialSaveData)
DEFINE_SAVED_FIELDS(PellarinSaveData)
DEFINE_SAVED_FIELDS(PlanetData_HighFrequency)
DEFINE_SAVED_FIELDS(PlanetData_LowFrequency)
DEFINE_SAVED_FIELDS(PlanetData_UltraLowFrequency)

}  // namespace save_records
