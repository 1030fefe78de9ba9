#pragma once

#include <QString>

#include "platform/text/Json.h"

/// The records of a save. The game names them through `SaveGame`, which owns them.
namespace save_records {

/// The base of every record: one JSON text under one key of the key-value store.
class SaveGameData {
public:
    explicit SaveGameData(QString saveID) : m_SaveID(std::move(saveID)) {}
    virtual ~SaveGameData() = default;

    /// Stores the record and answers its JSON. It does not flush the store.
    QString Save() const;
    /// Overwrites the members that `text` names. What cannot be read keeps its value, and a text with such a
    /// part is kept aside in the store, under the record's key followed by "_Damaged".
    void Load(const QString& text);

    const QString& GetSaveID() const { return m_SaveID; }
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
    QString m_SaveID;
};

}  // namespace save_records

/// Names the stored fields of a record, in the order in which they are written.
#define SAVED_FIELDS(...)              \
    JSON_FIELDS(__VA_ARGS__)           \
    Json WriteFields() const override; \
    bool ReadFields(const Json& json) override;
