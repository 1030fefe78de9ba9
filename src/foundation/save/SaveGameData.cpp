/*
 * Writes a record's fields to the key-value store as JSON text that ends in a checksum, and reads
 * them back, rescuing what it can from changed or broken text. Saving collects the fields, adds
 * the unknown ones kept from the last load and appends the checksum to the finished text. Loading
 * strips the checksum, parses strictly, falls back on a reader that stops at the damage, fills the
 * fields and lets the record repair itself. A non-empty text that does not come through whole is
 * copied to a separate key, so that a later save cannot destroy it.
 */
#include "foundation/save/SaveGameData.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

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
constexpr const char* CHECKSUM_FIELD = "m_Checksum";
// Shared by the digest and by the pattern that finds it. With another length, records already
// stored would name a checksum that the pattern misses, and would count as changed.
constexpr int CHECKSUM_DIGITS = 16;

/// The same as `Json`, but with numbers of double precision.
using WideJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, double>;

// Reading in double precision first keeps one oversized number from costing the whole record: 1e39
// fits a double but not a float, which ends near 3.4e38, so it alone becomes null here. The
// recursion relies on both callers having limited the depth.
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
        // Integers keep their 64 bits; on the way through a float, large amounts of money would be
        // rounded.
        case WideJson::value_t::number_unsigned: return wide.get<std::uint64_t>();
        case WideJson::value_t::number_integer: return wide.get<std::int64_t>();
        case WideJson::value_t::boolean: return wide.get<bool>();
        case WideJson::value_t::string: return wide.get<std::string>();
        default: return {};
    }
}

/// Builds what a text holds up to where it is damaged. A value joins its parent only once it is whole, so the
/// member under way at the damage is left out, and so is every container still open there but the outermost.
class ReaderUpToDamage : public nlohmann::json_sax<WideJson> {
public:
    /// The outermost value, whole or as far as it went; null when the text damaged before it began.
    WideJson Result() const { return m_Open.empty() ? m_Root : m_Open.front().value; }
    /// How far the text was read before the damage.
    std::size_t DamageAt() const { return m_DamageAt; }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(WideJson::object()); }
    bool start_array(std::size_t /*size*/) override { return Open(WideJson::array()); }
    bool key(string_t& name) override {
        m_Key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*fault*/) override {
        m_DamageAt = position;
        return false;
    }

private:
    struct OpenValue {
        WideJson value;
        std::string key;
    };

    bool Open(WideJson container) {
        // A 65th nested container ends the reading, and what was built so far is the result.
        // `ParseRecordText` drops only the container that is too deep and reads on.
        if (std::cmp_greater_equal(m_Open.size(), MAX_DEPTH)) {
            return false;
        }
        // The current key is the container's own name in its parent. It is stored with the
        // container because the names inside overwrite `m_Key`.
        m_Open.push_back({std::move(container), m_Key});
        return true;
    }

    bool Close() {
        OpenValue closed = std::move(m_Open.back());
        m_Open.pop_back();
        // Without this, the inner object of {"a":{"b":1}} would join its parent as "b" instead of
        // "a".
        m_Key = closed.key;
        return Add(std::move(closed.value));
    }

    bool Add(WideJson value) {
        if (m_Open.empty()) {
            m_Root = std::move(value);
        } else if (WideJson& parent = m_Open.back().value; parent.is_object()) {
            parent[m_Key] = std::move(value);
        } else {
            parent.push_back(std::move(value));
        }
        return true;
    }

    WideJson m_Root;
    std::vector<OpenValue> m_Open;
    std::string m_Key;
    // Stays 0 when the depth limit ended the reading, and then no mend is tried.
    std::size_t m_DamageAt = 0;
};

/// Numbers that JSON has no words for, as other writers put them.
constexpr std::array<std::string_view, 8> NON_NUMBERS = {"-Infinity", "Infinity", "-NaN", "NaN",
                                                         "-inf",      "inf",      "-nan", "nan"};
// Each mend costs another reading from the start, so this bounds the work on a long text. A text
// with more non-numbers than this gives no result.
constexpr int MOST_MENDS = 64;

/// Puts null in place of a non-number that ends right where the reading stopped, if one does.
bool MendNonNumber(std::string& text, std::size_t stoppedAt) {
    // Signed words must come before unsigned ones: "Infinity" would also match inside "-Infinity"
    // and leave "-null", which is not JSON.
    for (const std::string_view word : NON_NUMBERS) {
        for (std::size_t length = 1; length <= word.size(); ++length) {
            if (stoppedAt < length) {
                break;
            }
            // The position counts the characters read, including the one that did not fit, and the
            // reader may give up partway through a word. In {"a":nan} it takes the n for the start
            // of null and stops at 7, after the a; a length of 2 then finds the word at 5.
            const std::size_t start = stoppedAt - length;
            if (text.compare(start, word.size(), word) == 0) {
                text.replace(start, word.size(), "null");
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// The fallback for text that the strict parser refuses. {"a":1,"b":{"c":2 gives {"a":1}, since "b"
// was never closed.
std::optional<Json> ReadUpToDamage(const QString& text) {
    std::string plain = text.toStdString();
    for (int mend = 0; mend <= MOST_MENDS; ++mend) {
        ReaderUpToDamage reader;
        const bool isWhole = WideJson::sax_parse(plain, &reader);
        // Damage other than a non-number cannot be mended, so the part before it is the result.
        if (isWhole || !MendNonNumber(plain, reader.DamageAt())) {
            const WideJson result = reader.Result();
            return result.is_null() ? std::nullopt : std::optional(Narrowed(result));
        }
    }
    return std::nullopt;
}

std::optional<Json> ParseRecordText(const QString& text, bool* wasTrimmed) {
    bool trimmed = false;
    const auto limitDepth = [&](int depth, WideJson::parse_event_t event, WideJson&) {
        const bool opens =
            event == WideJson::parse_event_t::object_start || event == WideJson::parse_event_t::array_start;
        // The outermost container has depth 0, so 64 levels are kept, as many as
        // `ReaderUpToDamage` allows.
        if (opens && depth >= MAX_DEPTH) {
            trimmed = true;
            return false;
        }
        return true;
    };
    try {
        const WideJson wide = WideJson::parse(text.toStdString(), limitDepth);
        // Written only when the parse succeeds; a caller must set its flag beforehand.
        if (wasTrimmed) {
            *wasTrimmed = trimmed;
        }
        return Narrowed(wide);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsAsideKey(const QString& key) {
    // Searches the whole key, not just its end, because further copies carry a number, as in
    // "_Damaged2".
    return key.contains(ASIDE_SUFFIX);
}

void KeepAside(const QString& key, const QString& text) {
    QString aside = key + ASIDE_SUFFIX;
    // Moves on only while a name holds a different text. Loading the same damaged record again
    // therefore reuses its copy, and no earlier copy is overwritten.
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

// Tells a record from unrelated JSON by its top-level names. An empty object has none and so does
// not count as a record.
bool SaveGameData::NamesAnyField(const Json& json) const {
    const Json fields = WriteFields();
    return std::ranges::any_of(fields.items(), [&](const auto& field) { return json.contains(field.key()); });
}

QString SaveGameData::GetJson() const {
    Json json = WriteFields();
    for (const auto& [name, value] : m_UnknownFields.items()) {
        // The record's own fields win over kept ones of the same name.
        if (!json.contains(name)) {
            json[name] = value;
        }
    }
    return export_text::EscapeTokens(JsonText(json));
}

QString SaveGameData::Save() const {
    LOG.Info("Saving '" + m_SaveID + "'");
    // The checksum covers the exact text, escapes included, so it has to be added last.
    QString json = WithChecksum(GetJson());
    KeyValueStore::SetString(m_SaveID, json);
    return json;
}

ELoadOutcome SaveGameData::Load(const QString& stored) {
    LOG.Info("Loading " + m_SaveID + " as " + stored);
    // Cleared before any return, so that fields of an earlier load cannot slip into the next save.
    m_UnknownFields = Json::object();
    if (stored.isEmpty()) {
        return ELoadOutcome::Nothing;
    }
    const std::optional<QString> checked = WithoutChecksum(stored);
    // When the checksum fails, the text is still read with the checksum in it, but the outcome can
    // then be `Partly` at best.
    const QString& text = checked.value_or(stored);
    bool wasTrimmed = false;
    std::optional<Json> json = ParseRecordText(text, &wasTrimmed);
    const bool isDamagedText = !json;
    if (isDamagedText) {
        json = ReadUpToDamage(text);
    }
    if (!json || !json->is_object() || !NamesAnyField(*json)) {
        KeepAside(m_SaveID, stored);
        return ELoadOutcome::NotAtAll;
    }
    KeepUnknownFields(*json);
    // `ReadFields` stands first because && stops at the first false: behind the flags, it would be
    // skipped for damaged text and nothing would be rescued.
    const bool wasRead = ReadFields(*json) && !wasTrimmed && !isDamagedText && checked.has_value();
    // `Repair` runs in the initialiser, hence also after an incomplete reading, when the values
    // need it most.
    if (const bool wasRepaired = Repair(); !wasRead || wasRepaired) {
        KeepAside(m_SaveID, stored);
        return ELoadOutcome::Partly;
    }
    return ELoadOutcome::Whole;
}

void SaveGameData::KeepUnknownFields(const Json& json) {
    const Json known = WriteFields();
    for (const auto& [name, value] : json.items()) {
        // A checksum that failed its test is still among the members; kept as an unknown field, it
        // would be written back beside the new one.
        if (!known.contains(name) && name != CHECKSUM_FIELD) {
            m_UnknownFields[name] = value;
        }
    }
}

QString WithChecksum(const QString& json) {
    if (!json.endsWith('}')) {
        return json;
    }
    const QString digest =
        QCryptographicHash::hash(json.toUtf8(), QCryptographicHash::Sha1).toHex().left(CHECKSUM_DIGITS);
    // The field goes inside the closing brace, so the result is still JSON: {"a":1} gains a comma
    // and the field, while {} takes the field without a comma.
    return json.chopped(1) + (json.size() > 2 ? "," : "") + '"' + CHECKSUM_FIELD + "\":\"" + digest + "\"}";
}

std::optional<QString> WithoutChecksum(const QString& stored) {
    static const QRegularExpression CHECKSUM(
        QString(R"re(,?"%1":"([0-9a-f]{%2})"\}$)re").arg(CHECKSUM_FIELD).arg(CHECKSUM_DIGITS));
    const QRegularExpressionMatch match = CHECKSUM.match(stored);
    if (!match.hasMatch()) {
        // A record of an older version has none; one that names a checksum it does not end with is changed.
        return stored.contains(QString('"') + CHECKSUM_FIELD + '"') ? std::nullopt : std::optional(stored);
    }
    // Rebuilds the text by cutting, not by parsing and writing it again, since one different space
    // would change the digest.
    QString json = stored.left(match.capturedStart()) + '}';
    if (json == "}") {
        json = "{}";
    }
    const QString digest =
        QCryptographicHash::hash(json.toUtf8(), QCryptographicHash::Sha1).toHex().left(CHECKSUM_DIGITS);
    return digest == match.captured(1) ? std::optional(json) : std::nullopt;
}

// Defined here so that the JSON templates are compiled once, not in every file that uses a record.
#define DEFINE_SAVED_FIELDS(Record)             \
    Json Record::WriteFields() const {          \
        return ToJson(*this);                   \
    }                                           \
    bool Record::ReadFields(const Json& json) { \
        return FromJson(json, *this);           \
    }

// A record that declares these two methods needs a line here, or the program does not link.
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
