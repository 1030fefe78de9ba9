/*
 * Works out which store keys belong to a save and checks an export text before anything of it is
 * stored. The planet keys are asked from the records themselves, so listing the store and checking
 * an import follow the same naming. CheckImport splits the text into pairs, takes the planets from
 * the player record, tests the records and then drops foreign keys; it writes nothing itself.
 */
#include "foundation/save/SaveKeys.h"

#include <QSet>

#include "foundation/save/PlanetRecords.h"
#include "platform/device/KeyValueStore.h"

namespace save_keys {
namespace {

constexpr const char* PLAYER_KEY = "Save_PlayerData";
constexpr const char* SETTINGS_PREFIX = "Settings_";

// With an empty id each key is just its prefix, which holds as long as the id stands at the end of
// the key.
QStringList PlanetKeyPrefixes() {
    return PlanetRecordKeys({});
}

/// The planet ids that a player record's text lists, or nothing when it cannot say.
std::optional<QStringList> ListedPlanets(const QString& playerText) {
    const std::optional<Json> player = save_records::ParseRecordText(playerText);
    if (!player || !player->is_object()) {
        return std::nullopt;
    }
    QStringList ids;
    // A record without this member lists no planets; only a list that cannot be read gives
    // nothing.
    if (const auto listed = player->find("m_ActivePlanetIDs"); listed != player->end()) {
        if (!FromJson(*listed, ids)) {
            return std::nullopt;
        }
    }
    return ids;
}

}  // namespace

QStringList PlanetRecordKeys(const QString& planetID) {
    const save_records::SActivePlanetSaveData planet(planetID);
    return {planet.dataHF.GetSaveID(), planet.dataLF.GetSaveID(), planet.dataULF.GetSaveID()};
}

QStringList StoredPlanetIDs() {
    QStringList ids;
    for (const QString& key : KeyValueStore::Keys()) {
        // The suffix of such a copy would otherwise be taken for part of a planet id.
        if (save_records::IsAsideKey(key)) {
            continue;
        }
        for (const QString& prefix : PlanetKeyPrefixes()) {
            if (const QString id = key.mid(prefix.size());
                key.startsWith(prefix) && !id.isEmpty() && !ids.contains(id)) {
                ids.append(id);
            }
        }
    }
    return ids;
}

// When `fault` is set, `pairs` is still unfiltered, so look at `fault` first.
ImportPairs CheckImport(const QString& plainText, const QStringList& globalKeys) {
    ImportPairs result;
    QMap<QString, QString> values;
    const QStringList lines = plainText.split('\n');
    // Keys and values alternate; a last line without a partner is dropped, so five lines give two
    // pairs.
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const QString key = lines[i].trimmed();
        values[key] = lines[i + 1].trimmed();
        result.pairs.append({key, values[key]});
    }
    const std::optional<QStringList> planets = ListedPlanets(values.value(PLAYER_KEY));
    if (!planets) {
        result.fault = "it holds no readable player record";
        return result;
    }
    QStringList recordKeys = globalKeys;
    for (const QString& id : *planets) {
        recordKeys += PlanetRecordKeys(id);
    }
    for (const QString& key : recordKeys) {
        const bool isPlanetKey = !globalKeys.contains(key);
        if (isPlanetKey && !values.contains(key)) {
            result.fault = "the record " + key + " of a listed planet is missing";
            return result;
        }
        // A global record that the text lacks passes as an empty object.
        const std::optional<Json> json = save_records::ParseRecordText(values.value(key, "{}"));
        if (!json || !json->is_object()) {
            result.fault = "the record " + key + " is no JSON object";
            return result;
        }
    }
    const auto isOwnKey = [&](const QString& key) {
        return recordKeys.contains(key) || key == HAS_SAVE || key.startsWith(SETTINGS_PREFIX);
    };
    for (const auto& [key, value] : result.pairs) {
        if (!isOwnKey(key)) {
            result.refusedKeys.append(key);
        }
    }
    result.pairs.removeIf([&](const auto& pair) { return !isOwnKey(pair.first); });
    return result;
}

}  // namespace save_keys
