#include "backend/LeaderboardOperations.h"

#include <limits>

#include "backend/ServerFunctions.h"

namespace {

constexpr int MAX_ROWS = 100;

/// What the service knows of the player that bounds a statistic.
enum class EBound { PaidPlanets, PaidLevel };

struct Statistic {
    const char* name;
    bool isWeekly;
    EBound bound;
};

constexpr Statistic STATISTICS[] = {
    {"PlanetCount", false, EBound::PaidPlanets},
    {"XP", true, EBound::PaidLevel},
    {"XP_AllPlayers", false, EBound::PaidLevel},
};

const Statistic& StatisticOf(const QString& name) {
    for (const Statistic& statistic : STATISTICS) {
        if (name == statistic.name) {
            return statistic;
        }
    }
    throw BackendRefusal(EBackendError::NotFound, "No such statistic");
}

/// Values count only in the period in which they were posted. A week begins on Monday, UTC.
qint64 CurrentPeriod(const Statistic& statistic, const QDateTime& now) {
    return statistic.isWeekly ? now.date().toJulianDay() / 7 : 0;
}

/// The most that the player can honestly have: no more planets than the service paid missions for, and no
/// more experience than is below the level after the highest that it paid a level-up for (level L begins at
/// 50 L (L - 1)). Inside the game the boards hold the player alone, and nobody gains by a value there.
qint64 MostOf(BackendCall& call, EBound bound) {
    if (call.source.isEmpty()) {
        return std::numeric_limits<int>::max();
    }
    if (bound == EBound::PaidPlanets) {
        return ServerFunctions::PaidPlanets(call);
    }
    const qint64 next = ServerFunctions::PaidLevel(call) + 1;
    return 50 * next * (next - 1) - 1;
}

/// Keeps the number of players with each value of a board, from which a rank is summed without reading the
/// board.
void Count(BackendCall& call, const QString& name, const QVariant& period, const QVariant& value,
           int change) {
    call.store.Run(
        "INSERT INTO board_counts (name, period, value, count) VALUES (?, ?, ?, ?)"
        " ON CONFLICT (name, period, value) DO UPDATE SET count = board_counts.count + excluded.count",
        {name, period, value, change});
    call.store.Run("DELETE FROM board_counts WHERE name = ? AND period = ? AND value = ? AND count <= 0",
                   {name, period, value});
}

struct Row {
    QString name;
    QString playerId;
    qint64 value;
};

/// The rows of the board that `sql` reads, in its order; each of its statements reads a range of the board's
/// index.
QList<Row> Read(BackendCall& call, const char* sql, const QVariantList& arguments) {
    QList<Row> rows;
    for (const BackendStore::Row& row : call.store.Rows(sql, arguments)) {
        rows.append({row[0].toString(), row[1].toString(), row[2].toLongLong()});
    }
    return rows;
}

BackendJson ToRows(const QList<Row>& rows, qint64 firstPosition) {
    BackendJson list = BackendJson::array();
    for (const Row& row : rows) {
        list.push_back({{"name", row.name.toStdString()},
                        {"playerId", row.playerId.toStdString()},
                        {"value", row.value},
                        {"position", firstPosition++}});
    }
    return {{"rows", list}};
}

}  // namespace

BackendJson LeaderboardOperations::PostStatistics(BackendCall& call) {
    const RequestFields values = call.fields.Object("values");
    for (const std::string& key : values.Names()) {
        const QString name = QString::fromStdString(key);
        const Statistic& statistic = StatisticOf(name);
        const qint64 period = CurrentPeriod(statistic, call.now);
        const qint64 value = std::min(values.Integer(key.c_str(), 0, std::numeric_limits<int>::max()),
                                      MostOf(call, statistic.bound));
        if (const auto old =
                call.store.FirstRow("SELECT period, value FROM statistics WHERE account = ? AND name = ?",
                                    {call.account, name})) {
            Count(call, name, old->at(0), old->at(1), -1);
        }
        call.store.Run(
            "INSERT INTO statistics (account, name, period, value) VALUES (?, ?, ?, ?)"
            " ON CONFLICT (account, name) DO UPDATE SET period = excluded.period, value = excluded.value",
            {call.account, name, period, value});
        Count(call, name, period, value, 1);
    }
    return BackendJson::object();
}

void LeaderboardOperations::Forget(BackendCall& call) {
    for (const BackendStore::Row& row :
         call.store.Rows("SELECT name, period, value FROM statistics WHERE account = ?", {call.account})) {
        Count(call, row[0].toString(), row[1], row[2], -1);
    }
    call.store.Run("DELETE FROM statistics WHERE account = ?", {call.account});
}

void LeaderboardOperations::CountBoards(BackendStore& store) {
    store.Run(
        "INSERT INTO board_counts (name, period, value, count)"
        " SELECT name, period, value, count(*) FROM statistics"
        " WHERE NOT EXISTS (SELECT 1 FROM board_counts) GROUP BY name, period, value");
}

BackendJson LeaderboardOperations::AroundPlayer(BackendCall& call) {
    const QString name = call.fields.Text("statistic");
    const qint64 period = CurrentPeriod(StatisticOf(name), call.now);
    const qint64 count = call.fields.Integer("count", 1, MAX_ROWS);

    const QList<Row> own =
        Read(call,
             "SELECT display_name, player_id, value FROM statistics JOIN accounts ON id = account"
             " WHERE account = ? AND name = ? AND period = ?",
             {call.account, name, period});
    // Nobody can be befriended, so a player's circle is the player alone.
    if (call.fields.Flag("friendsOnly") || (own.isEmpty() && count == 1)) {
        return ToRows(own, 0);
    }
    if (own.isEmpty()) {
        return ToRows(
            Read(call,
                 "SELECT display_name, player_id, value FROM statistics JOIN accounts ON id = account"
                 " WHERE name = ? AND period = ? ORDER BY value DESC, account LIMIT ?",
                 {name, period, count}),
            0);
    }

    // Of two equal values the older account ranks first. The rows ahead of the player, nearest first, and the
    // player's own and those behind.
    const qint64 value = own.first().value;
    const QVariantList tie = {name, period, value, call.account, count};
    QList<Row> ahead =
        Read(call,
             "SELECT display_name, player_id, value FROM statistics JOIN accounts ON id = account"
             " WHERE name = ? AND period = ? AND value = ? AND account < ?"
             " ORDER BY account DESC LIMIT ?",
             tie);
    ahead += Read(call,
                  "SELECT display_name, player_id, value FROM statistics JOIN accounts ON id = account"
                  " WHERE name = ? AND period = ? AND value > ? ORDER BY value, account DESC LIMIT ?",
                  {name, period, value, count});
    QList<Row> behind =
        Read(call,
             "SELECT display_name, player_id, value FROM statistics JOIN accounts ON id = account"
             " WHERE name = ? AND period = ? AND value = ? AND account >= ?"
             " ORDER BY account LIMIT ?",
             tie);
    behind += Read(call,
                   "SELECT display_name, player_id, value FROM statistics JOIN accounts ON id = account"
                   " WHERE name = ? AND period = ? AND value < ? ORDER BY value DESC, account LIMIT ?",
                   {name, period, value, count});

    // The player in the middle of the page where the board allows.
    qsizetype fromAhead = std::min<qsizetype>(ahead.size(), count / 2);
    const qsizetype fromBehind = std::min<qsizetype>(behind.size(), count - fromAhead);
    fromAhead = std::min<qsizetype>(ahead.size(), count - fromBehind);
    QList<Row> page;
    for (qsizetype row = fromAhead - 1; row >= 0; --row) {
        page.append(ahead[row]);
    }
    page += behind.mid(0, fromBehind);

    const qint64 position =
        call.store
            .FirstRow(
                "SELECT coalesce(sum(count), 0) FROM board_counts WHERE name = ? AND period = ? AND value > "
                "?",
                {name, period, value})
            .value()
            .first()
            .toLongLong() +
        call.store
            .FirstRow(
                "SELECT count(*) FROM statistics WHERE name = ? AND period = ? AND value = ? AND account < ?",
                {name, period, value, call.account})
            .value()
            .first()
            .toLongLong();
    return ToRows(page, position - fromAhead);
}
