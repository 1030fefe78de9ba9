#pragma once

#include "backend/BackendProtocol.h"
#include "platform/text/Json.h"

// The answers of the game service, with the member names that they have on the wire.

struct BackendError {
    EBackendError number = EBackendError::Malformed;
    QString name;
    QString message;

    QString Report() const {
        return QString("%1 (%2): %3").arg(name).arg(static_cast<int>(number)).arg(message);
    }

    JSON_FIELDS(number, name, message)
};

/// The answer of an operation that only succeeds or fails.
struct EmptyResult {
    template <class Visit>
    void VisitJsonFields(Visit&&) {}
};

struct LoginResult {
    QString session;
    QString playerId;
    QString entityId;
    QString entityType;
    bool created = false;

    JSON_FIELDS(session, playerId, entityId, entityType, created)
};

struct TimeResult {
    QString time;

    JSON_FIELDS(time)
};

using CurrencyAmounts = std::map<QString, int>;

struct CatalogItem {
    struct Contents {
        QStringList items;  ///< an id is repeated for its count
        CurrencyAmounts currencies;

        JSON_FIELDS(items, currencies)
    };

    QString id;
    QStringList tags;
    CurrencyAmounts prices;
    std::optional<Contents> bundle;
    std::optional<Contents> container;

    JSON_FIELDS(id, tags, prices, bundle, container)
};

struct CatalogResult {
    std::vector<CatalogItem> items;

    JSON_FIELDS(items)
};

struct ItemInstance {
    QString instanceId;
    QString itemId;
    QString itemClass;
    int uses = 1;  ///< the stack's total, also where only some were just granted

    JSON_FIELDS(instanceId, itemId, itemClass, uses)
};

struct InventoryResult {
    std::vector<ItemInstance> items;
    std::map<QString, quint32> balances;
    CurrencyAmounts rechargeSeconds;

    JSON_FIELDS(items, balances, rechargeSeconds)
};

/// What a purchase or an opened container gave.
struct GrantResult {
    QString instanceId;  ///< of the container
    std::vector<ItemInstance> items;

    JSON_FIELDS(instanceId, items)
};

/// A server function's answer: what it returned, and the error of its script when it failed part-way.
struct FunctionResult {
    struct ScriptError {
        QString message;
        QString stackTrace;

        JSON_FIELDS(message, stackTrace)
    };

    Json value;
    std::optional<ScriptError> error;

    JSON_FIELDS(value, error)
};

struct DataResult {
    /// None when the answer holds no data at all.
    std::optional<std::map<QString, QString>> values;

    std::optional<QString> Find(const QString& key) const {
        if (!values) {
            return std::nullopt;
        }
        const auto entry = values->find(key);
        return entry != values->end() ? std::optional(entry->second) : std::nullopt;
    }

    JSON_FIELDS(values)
};

struct FileAddress {
    QString name;
    QString address;

    JSON_FIELDS(name, address)
};

struct FileListResult {
    std::vector<FileAddress> files;

    JSON_FIELDS(files)
};

struct LeaderboardResult {
    struct Row {
        QString name;
        QString playerId;
        int value = 0;
        int position = 0;  ///< counted from 0

        JSON_FIELDS(name, playerId, value, position)
    };

    std::vector<Row> rows;

    JSON_FIELDS(rows)
};
