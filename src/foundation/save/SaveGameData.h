#pragma once

#include <QString>
#include <optional>

#include "platform/text/Json.h"

/// The records of a save. The game names them through `SaveGame`, which owns them.
namespace save_records {

/// How much of a stored text a record could take.
enum class ELoadOutcome {
    /// There was no text; the record keeps what it had.
    Nothing,
    Whole,
    /// Some members could not be read or were out of range; the rest was taken.
    Partly,
    /// The text is no JSON object; the record keeps what it had.
    NotAtAll,
};

/// A record's text as JSON. Numbers are read in double precision, and one that no float can hold becomes
/// null, so that only its own field fails. Members nested unreasonably deep are dropped, and so is
/// `wasTrimmed` set, rather than the whole text refused.
std::optional<Json> ParseRecordText(const QString& text, bool* wasTrimmed = nullptr);

/// What a damaged text holds up to its damage: the members of the outermost object that were whole before it.
/// A number that JSON has no word for ("NaN", "Infinity") is taken as null, so that only its own field fails.
std::optional<Json> ReadUpToDamage(const QString& text);

/// A record's JSON with its checksum as the last member, so that a change of the stored text is found.
QString WithChecksum(const QString& json);
/// The JSON without its checksum, or nothing when the checksum does not match it. A text without one, as
/// older versions wrote, is answered as it is.
std::optional<QString> WithoutChecksum(const QString& stored);

/// Keeps a text that a record could not take whole in the store, under the key followed by "_Damaged". An
/// older copy of other content is not written over: the new one takes the next free number.
void KeepAside(const QString& key, const QString& text);
/// For a value that the game keeps beside its records: keeps the text aside and tells the player that part of
/// the save could not be read.
void ReportDamaged(const QString& key, const QString& text);
/// Whether a key of the store is such a copy.
bool IsAsideKey(const QString& key);

/// The base of every record: one JSON text under one key of the key-value store.
class SaveGameData {
public:
    explicit SaveGameData(QString saveID) : m_SaveID(std::move(saveID)) {}
    virtual ~SaveGameData() = default;

    /// Stores the record with its checksum and answers that text. It does not flush the store.
    QString Save() const;
    /// Overwrites the members that `text` names. What cannot be read keeps its value, and a text with such a
    /// part is kept aside in the store (`KeepAside`). A damaged text gives every member that was whole before
    /// the damage; one that names none of the record's members gives nothing. A text whose checksum does
    /// not match is read all the same, and kept aside. Members that this version does not know, as a newer
    /// one writes them, are written back with the record.
    ELoadOutcome Load(const QString& stored);

    const QString& GetSaveID() const { return m_SaveID; }
    /// The record's JSON, without the checksum.
    QString GetJson() const;

protected:
    SaveGameData(const SaveGameData&) = default;
    SaveGameData& operator=(const SaveGameData&) = default;

    virtual Json WriteFields() const = 0;
    /// Answers whether every member could be read.
    virtual bool ReadFields(const Json& json) = 0;
    /// Brings loaded values into the ranges that the game relies on. Answers whether any was outside.
    virtual bool Repair() { return false; }

private:
    bool NamesAnyField(const Json& json) const;
    void KeepUnknownFields(const Json& json);

    QString m_SaveID;
    Json m_UnknownFields = Json::object();
};

}  // namespace save_records

/// Names the stored fields of a record, in the order in which they are written.
#define SAVED_FIELDS(...)              \
    JSON_FIELDS(__VA_ARGS__)           \
    Json WriteFields() const override; \
    bool ReadFields(const Json& json) override;
