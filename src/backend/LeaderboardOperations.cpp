#include "backend/LeaderboardOperations.h"

#include <limits>

namespace {

constexpr int MAX_ROWS = 100;

struct Statistic {
    const char* name;
    bool isWeekly;
};

constexpr Statistic STATISTICS[] = {{"PlanetCount", false}, {"XP", true}, {"XP_AllPlayers", false}};

/// Values count only in the period in which they were posted. A week begins on Monday, UTC.
qint64 CurrentPeriod(const QString& name, const QDateTime& now) {
    for (const Statistic& statistic : STATISTICS) {
        if (name == statistic.name) {
            return statistic.isWeekly ? now.date().toJulianDay() / 7 : 0;
        }
    }
    throw BackendRefusal(EBackendError::NotFound, "No such statistic");
}

BackendJson ToRows(const QList<BackendStore::Row>& rows, qint64 firstPosition) {
    BackendJson list = BackendJson::array();
    for (const BackendStore::Row& row : rows) {
        list.push_back({{"name", row[0].toString().toStdString()},
                        {"playerId", row[1].toString().toStdString()},
                        {"value", row[2].toLongLong()},
                        {"position", firstPosition++}});
    }
    return {{"rows", list}};
}

}  // namespace

BackendJson LeaderboardOperations::PostStatistics(BackendCall& call) {
    const RequestFields values = call.fields.Object("values");
    for (const std::string& key : values.Names()) {
        const QString name = QString::fromStdString(key);
        call.store.Run("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?, ?)",
                       {call.account, name, CurrentPeriod(name, call.now),
                        values.Integer(key.c_str(), 0, std::numeric_limits<int>::max())});
    }
    return BackendJson::object();
}

BackendJson LeaderboardOperations::AroundPlayer(BackendCall& call) {
    const QString name = call.fields.Text("statistic");
    const qint64 period = CurrentPeriod(name, call.now);
    const qint64 count = call.fields.Integer("count", 1, MAX_ROWS);

    const auto own = call.store.Rows(
        "SELECT display_name, player_id, value FROM statistics JOIN accounts ON id = account"
        " WHERE account = ? AND name = ? AND period = ?",
        {call.account, name, period});
    // Nobody can be befriended, so a player's circle is the player alone.
    if (call.fields.Flag("friendsOnly") || (own.isEmpty() && count == 1)) {
        return ToRows(own, 0);
    }

    qint64 first = 0;
    if (!own.isEmpty()) {
        const QVariant value = own.first()[2];
        const auto counts = call.store
                                .FirstRow(
                                    "SELECT sum(value > ? OR (value = ? AND account < ?)), count(*)"
                                    " FROM statistics WHERE name = ? AND period = ?",
                                    {value, value, call.account, name, period})
                                .value();
        const qint64 position = counts[0].toLongLong();
        const qint64 ranked = counts[1].toLongLong();
        first = std::max<qint64>(std::min(position - count / 2, ranked - count), 0);
    }
    return ToRows(
        call.store.Rows("SELECT display_name, player_id, value FROM statistics JOIN accounts ON id = account"
                        " WHERE name = ? AND period = ? ORDER BY value DESC, account LIMIT ? OFFSET ?",
                        {name, period, count, first}),
        first);
}
