#include "backend/LeaderboardOperations.h"

#include <bit>
#include <limits>
#include <map>
#include <string>
#include <tuple>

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

/// The range of values that `value` lies in. Values below 256 have a range each; above, each range holds the
/// values that share their highest eight bits, so that a board has a few thousand ranges at most, and a range
/// holds few players however the values spread. The ranges follow the values' order.
qint64 BucketOf(qint64 value) {
    constexpr int KEPT_BITS = 8;
    if (value < (1 << KEPT_BITS)) {
        return value;
    }
    const int dropped = static_cast<int>(std::bit_width(static_cast<quint64>(value))) - KEPT_BITS;
    return (1 << KEPT_BITS) + qint64{dropped - 1} * (1 << (KEPT_BITS - 1)) + (value >> dropped) -
           (1 << (KEPT_BITS - 1));
}

/// The lowest value of the range after `value`'s.
qint64 NextBucketStart(qint64 value) {
    qint64 next = value + 1;
    for (qint64 step = 1; BucketOf(next) == BucketOf(value); step *= 2) {
        next = value + step;
    }
    // `next` lies in a later range; the start of the very next one lies between.
    qint64 low = value + 1;
    while (low < next) {
        const qint64 middle = low + (next - low) / 2;
        BucketOf(middle) == BucketOf(value) ? low = middle + 1 : next = middle;
    }
    return next;
}

/// A board's count of each range is kept in this many rows, and each account changes one of them (its id
/// modulo their number), so that requests of players whose values lie in one range seldom change the same row
/// at once, and neighbouring accounts never.
constexpr int SLOTS = 8;

/// How one request changes the number of players with values of each range of a board, by board, period and
/// range; from these counts a rank is summed without reading the board. A slot's count may be below zero; the
/// sum of a range's slots is not.
using CountChanges = std::map<std::tuple<QString, qint64, qint64>, int>;

void Count(CountChanges& changes, const QString& name, const QVariant& period, const QVariant& value,
           int change) {
    changes[{name, period.toLongLong(), BucketOf(value.toLongLong())}] += change;
}

/// Applies the changes to the account's slot of each range, the ranges in one order for every request, so
/// that two requests never each hold a row that the other waits for; a player whose value stays in its range
/// changes no row at all.
void Apply(BackendCall& call, const CountChanges& changes) {
    const qint64 slot = call.account % SLOTS;
    for (const auto& [range, change] : changes) {
        if (change == 0) {
            continue;
        }
        const auto& [name, period, bucket] = range;
        const QVariantList row = {name, period, bucket, slot};
        call.store.Run(
            "INSERT INTO board_counts (name, period, bucket, slot, count) VALUES (?, ?, ?, ?, ?)"
            " ON CONFLICT (name, period, bucket, slot) DO UPDATE SET count = board_counts.count +"
            " excluded.count",
            row + QVariantList{change});
        call.store.Run(
            "DELETE FROM board_counts WHERE name = ? AND period = ? AND bucket = ? AND slot = ? AND count = "
            "0",
            row);
    }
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
    CountChanges changes;
    for (const std::string& key : values.Names()) {
        const QString name = QString::fromStdString(key);
        const Statistic& statistic = StatisticOf(name);
        const qint64 period = CurrentPeriod(statistic, call.now);
        const qint64 value = std::min(values.Integer(key.c_str(), 0, std::numeric_limits<int>::max()),
                                      MostOf(call, statistic.bound));
        if (const auto old =
                call.store.FirstRow("SELECT period, value FROM statistics WHERE account = ? AND name = ?",
                                    {call.account, name})) {
            Count(changes, name, old->at(0), old->at(1), -1);
        }
        call.store.Run(
            "INSERT INTO statistics (account, name, period, value) VALUES (?, ?, ?, ?)"
            " ON CONFLICT (account, name) DO UPDATE SET period = excluded.period, value = excluded.value",
            {call.account, name, period, value});
        Count(changes, name, period, value, 1);
    }
    Apply(call, changes);
    return BackendJson::object();
}

void LeaderboardOperations::Forget(BackendCall& call) {
    CountChanges changes;
    for (const BackendStore::Row& row :
         call.store.Rows("SELECT name, period, value FROM statistics WHERE account = ?", {call.account})) {
        Count(changes, row[0].toString(), row[1], row[2], -1);
    }
    Apply(call, changes);
    call.store.Run("DELETE FROM statistics WHERE account = ?", {call.account});
}

void LeaderboardOperations::CountBoards(BackendStore& store) {
    if (store.FirstRow("SELECT 1 FROM board_counts") || !store.FirstRow("SELECT 1 FROM statistics")) {
        return;
    }
    std::map<std::tuple<QString, qint64, qint64>, qint64> counts;
    for (const BackendStore::Row& row :
         store.Rows("SELECT name, period, value, count(*) FROM statistics GROUP BY name, period, value")) {
        counts[{row[0].toString(), row[1].toLongLong(), BucketOf(row[2].toLongLong())}] +=
            row[3].toLongLong();
    }
    // Spread over the slots, as requests leave them.
    for (const auto& [key, count] : counts) {
        const auto& [name, period, bucket] = key;
        for (int slot = 0; slot < SLOTS; ++slot) {
            if (const qint64 share = count / SLOTS + (slot < count % SLOTS ? 1 : 0); share > 0) {
                store.Run(
                    "INSERT INTO board_counts (name, period, bucket, slot, count) VALUES (?, ?, ?, ?, ?)",
                    {name, period, bucket, slot, share});
            }
        }
    }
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
    const auto rows = [&](const char* where, const QVariantList& values) {
        const std::string sql = std::string(
                                    "SELECT display_name, player_id, value FROM statistics JOIN accounts"
                                    " ON id = account WHERE name = ? AND period = ? AND ") +
                                where;
        return Read(call, sql.c_str(), values);
    };
    QList<Row> ahead = rows("value = ? AND account < ? ORDER BY account DESC LIMIT ?", tie);
    ahead += rows("value > ? ORDER BY value, account DESC LIMIT ?", {name, period, value, count});
    QList<Row> behind = rows("value = ? AND account >= ? ORDER BY account LIMIT ?", tie);
    behind += rows("value < ? ORDER BY value DESC, account LIMIT ?", {name, period, value, count});

    // The player in the middle of the page where the board allows.
    qsizetype fromAhead = std::min<qsizetype>(ahead.size(), count / 2);
    const qsizetype fromBehind = std::min<qsizetype>(behind.size(), count - fromAhead);
    fromAhead = std::min<qsizetype>(ahead.size(), count - fromBehind);
    QList<Row> page;
    for (qsizetype row = fromAhead - 1; row >= 0; --row) {
        page.append(ahead[row]);
    }
    page += behind.mid(0, fromBehind);

    // Those in later ranges, those of the player's range with a greater value, and the older of equal value.
    const QVariantList range = {name, period, value, NextBucketStart(value)};
    const qint64 position =
        call.store
            .FirstRow(
                "SELECT coalesce(sum(count), 0) FROM board_counts WHERE name = ? AND period = ? AND bucket > "
                "?",
                {name, period, BucketOf(value)})
            .value()
            .first()
            .toLongLong() +
        call.store
            .FirstRow(
                "SELECT count(*) FROM statistics WHERE name = ? AND period = ? AND value > ? AND value < ?",
                range)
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
