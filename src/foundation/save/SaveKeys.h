#pragma once

#include <QStringList>

/// The keys under which a save keeps its records, and what an import may write.
namespace save_keys {

/// "Save_HasSaveGame": 1 once any save was written or imported.
inline constexpr const char* HAS_SAVE = "Save_HasSaveGame";

/// The keys of a planet's three records: high, low and ultra-low frequency.
QStringList PlanetRecordKeys(const QString& planetID);
/// The planets that have at least one record in the store, in the order of their keys.
QStringList StoredPlanetIDs();

/// A plain export text, split into what may be written.
struct ImportPairs {
    /// The keys and values to store, in the order of the text.
    QList<std::pair<QString, QString>> pairs;
    /// Keys that are not the save's own, which are left out.
    QStringList refusedKeys;
    /// Why the whole text is refused; empty when it can be written.
    QString fault;
};

/// Takes the global records, the three records of each planet that the player record lists, the flag and the
/// settings. Every record must be a JSON object, the player record must be there, and so must the three
/// records of each planet that it lists.
ImportPairs CheckImport(const QString& plainText, const QStringList& globalKeys);

}  // namespace save_keys
