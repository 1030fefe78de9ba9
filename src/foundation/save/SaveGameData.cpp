#include "foundation/save/SaveGameData.h"

#include <cmath>
#include <limits>

#include "foundation/GameManager.h"
#include "foundation/save/ExportText.h"
#include "foundation/save/GlobalRecords.h"
#include "foundation/save/PlanetRecords.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Log.h"

namespace save_records {
namespace {

const Log LOG("SaveGame");

/// Copying and writing JSON recurse, so a stored text must not choose the depth.
constexpr int MAX_DEPTH = 64;
constexpr const char* ASIDE_SUFFIX = "_Damaged";

/// The same as `Json`, but with numbers of double precision.
using WideJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, double>;

Json Narrowed(const WideJson& wide) {
    switch (wide.type()) {
        case WideJson::value_t::object: {
            Json object = Json::object();
            for (const auto& [name, member] : wide.items()) {
                object[name] = Narrowed(member);
            }
            return object;
        }
        case WideJson::value_t::array: {
            Json list = Json::array();
            for (const WideJson& entry : wide) {
                list.push_back(Narrowed(entry));
            }
            return list;
        }
        case WideJson::value_t::number_float: {
            const double number = wide.get<double>();
            const bool fits = std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max();
            return fits ? Json(static_cast<float>(number)) : Json();
        }
        case WideJson::value_t::number_unsigned: return wide.get<std::uint64_t>();
        case WideJson::value_t::number_integer: return wide.get<std::int64_t>();
        case WideJson::value_t::boolean: return wide.get<bool>();
        case WideJson::value_t::string: return wide.get<std::string>();
        default: return {};
    }
}

}  // namespace

std::optional<Json> ParseRecordText(const QString& text, bool* wasTrimmed) {
    bool trimmed = false;
    const auto limitDepth = [&](int depth, WideJson::parse_event_t event, WideJson&) {
        const bool opens =
            event == WideJson::parse_event_t::object_start || event == WideJson::parse_event_t::array_start;
        if (opens && depth >= MAX_DEPTH) {
            trimmed = true;
            return false;
        }
        return true;
    };
    try {
        const WideJson wide = WideJson::parse(text.toStdString(), limitDepth);
        if (wasTrimmed) {
            *wasTrimmed = trimmed;
        }
        return Narrowed(wide);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsAsideKey(const QString& key) {
    return key.contains(ASIDE_SUFFIX);
}

void KeepAside(const QString& key, const QString& text) {
    QString aside = key + ASIDE_SUFFIX;
    for (int number = 2; KeyValueStore::HasKey(aside) && KeyValueStore::GetString(aside) != text; ++number) {
        aside = key + ASIDE_SUFFIX + QString::number(number);
    }
    LOG.Warning(QString("The record '%1' is damaged. Its text is kept as '%2'.").arg(key, aside));
    KeyValueStore::SetString(aside, text);
}

void ReportDamaged(const QString& key, const QString& text) {
    KeepAside(key, text);
    GameManager::TellPlayer("@G_SaveRecordDamaged");
}

QString SaveGameData::GetJson() const {
    return export_text::EscapeTokens(JsonText(WriteFields()));
}

QString SaveGameData::Save() const {
    LOG.Info("Saving '" + m_SaveID + "'");
    QString json = GetJson();
    KeyValueStore::SetString(m_SaveID, json);
    return json;
}

ELoadOutcome SaveGameData::Load(const QString& text) {
    LOG.Info("Loading " + m_SaveID + " as " + text);
    if (text.isEmpty()) {
        return ELoadOutcome::Nothing;
    }
    bool wasTrimmed = false;
    const std::optional<Json> json = ParseRecordText(text, &wasTrimmed);
    if (!json || !json->is_object()) {
        KeepAside(m_SaveID, text);
        return ELoadOutcome::NotAtAll;
    }
    const bool wasRead = ReadFields(*json) && !wasTrimmed;
    if (const bool wasRepaired = Repair(); !wasRead || wasRepaired) {
        KeepAside(m_SaveID, text);
        return ELoadOutcome::Partly;
    }
    return ELoadOutcome::Whole;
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
