/*
 * Serves texts by key from player_data, where the read_only column parts an account's own rows
 * from those that the server sets. Both kinds go through the same two helpers, which take that
 * flag. Write touches rows with the flag at 0, and SetProtectedValue is the way to the others.
 * Title data has no rows here: its one table is built from the economy when asked for.
 */
#include "backend/PlayerDataOperations.h"

#include "backend/FileOperations.h"

namespace {

constexpr int MAX_VALUE_LENGTH = 256 * 1024;
constexpr int MAX_KEYS = 32;

std::optional<QString> Value(BackendCall& call, bool readOnly, const QString& key) {
    const auto row =
        call.store.FirstRow("SELECT value FROM player_data WHERE account = ? AND read_only = ? AND key = ?",
                            {call.account, readOnly, key});
    return row ? std::optional(row->first().toString()) : std::nullopt;
}

void SetValue(BackendCall& call, bool readOnly, const QString& key, const QString& value) {
    // A NULL value is stored as empty text, and a key that exists has its value replaced, so an
    // account has one row per flag and key.
    call.store.Run(
        "INSERT INTO player_data VALUES (?, ?, ?, coalesce(?, ''))"
        " ON CONFLICT (account, read_only, key) DO UPDATE SET value = excluded.value",
        {call.account, readOnly, key, value});
}

BackendJson RequestedValues(BackendCall& call, bool readOnly) {
    BackendJson values = BackendJson::object();
    for (const QString& key : call.fields.TextList("keys")) {
        // A key without a row is left out of the answer, so a client can tell it from one whose
        // text is empty.
        if (const auto value = Value(call, readOnly, key)) {
            values[key.toStdString()] = value->toStdString();
        }
    }
    return {{"values", values}};
}

BackendJson DailyRewardTable(const Economy& economy) {
    BackendJson table;
    int day = 0;
    for (const Economy::DailyReward& entry : economy.dailyRewards) {
        table["Day" + std::to_string(++day)] = {{"Reward", entry.reward.toStdString()},
                                                {"Amount", entry.amount}};
    }
    return table;
}

}  // namespace

BackendJson PlayerDataOperations::Read(BackendCall& call) {
    return RequestedValues(call, false);
}

BackendJson PlayerDataOperations::ReadProtected(BackendCall& call) {
    return RequestedValues(call, true);
}

BackendJson PlayerDataOperations::Write(BackendCall& call) {
    FileOperations::Paced(call, "write", [&] {
        // Removals come first, so a key that is both removed and given ends with its new value.
        for (const QString& key : call.fields.TextList("remove")) {
            call.store.Run("DELETE FROM player_data WHERE account = ? AND read_only = 0 AND key = ?",
                           {call.account, key});
        }

        const RequestFields values = call.fields.Object("values");
        for (const std::string& key : values.Names()) {
            if (key.empty() || key.size() > RequestFields::MAX_NAME_LENGTH) {
                throw BackendRefusal(EBackendError::Malformed, "A key is empty or too long");
            }
            SetValue(call, false, QString::fromStdString(key), values.Text(key.c_str(), 0, MAX_VALUE_LENGTH));
        }

        // Counting after the changes lets a full set swap keys: 32 less one removed plus one added
        // still pass, while 33 are refused.
        if (call.store.Rows("SELECT 1 FROM player_data WHERE account = ? AND read_only = 0", {call.account})
                .size() > MAX_KEYS) {
            throw BackendRefusal(EBackendError::TooLarge, "The player has too many keys");
        }
    });
    return BackendJson::object();
}

BackendJson PlayerDataOperations::ReadTitleData(BackendCall& call) {
    constexpr const char* TABLE_KEY = "DailyRewardTable";
    BackendJson values = BackendJson::object();
    if (call.fields.TextList("keys").contains(TABLE_KEY)) {
        // The table is sent as JSON text inside a string, so the client has to parse it once more.
        values[TABLE_KEY] = DailyRewardTable(call.economy).dump();
    }
    return {{"values", values}};
}

std::optional<QString> PlayerDataOperations::ProtectedValue(BackendCall& call, const QString& key) {
    return Value(call, true, key);
}

void PlayerDataOperations::SetProtectedValue(BackendCall& call, const QString& key, const QString& value) {
    SetValue(call, true, key, value);
}
