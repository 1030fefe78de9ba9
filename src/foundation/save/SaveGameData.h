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
    /// Overwrites the members that `text` names. A damaged text changes nothing and is kept aside in the
    /// store.
    void Load(const QString& text);

    const QString& GetSaveID() const { return m_SaveID; }
    virtual QString ToJson() const = 0;

protected:
    SaveGameData(const SaveGameData&) = default;
    SaveGameData& operator=(const SaveGameData&) = default;

    /// Takes all of `text` or, when it does not fit the record, none of it.
    virtual bool FromJson(const QString& text) = 0;
    /// Brings loaded values into the ranges that the game relies on. Answers whether any was outside.
    virtual bool Repair() { return false; }

private:
    QString m_SaveID;
};

}  // namespace save_records

/// Names the stored fields of a record, in the order in which they are written.
#define SAVED_FIELDS(Record, ...)    \
    JSON_FIELDS(Record, __VA_ARGS__) \
    QString ToJson() const override; \
    bool FromJson(const QString& text) override;
