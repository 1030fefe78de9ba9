/*
 * Times a BackendService by calling Handle directly, with no network between. Each benchmark first
 * fills a store, keeps the session token of one logged-in player and then repeats a request with
 * it until the iterations are done. The small benchmark fills its store through the service's own
 * requests; the two at scale log in one player, write the other rows with plain SQL and read the
 * board through a service opened afterwards. A reply other than STATUS_OK ends a run with an
 * error.
 */
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

#include "backend/BackendService.h"
#include "backend/Secrets.h"
#include "platform/text/Content.h"

namespace {

/// One request to a service on disk that has this many ranked players.
void BackendRequestTime(benchmark::State& state, const char* operation, const char* fields) {
    // Declared before the service, so it is destroyed after it and the folder is deleted only once
    // the service is gone.
    const QTemporaryDir folder;
    BackendService service(folder.filePath("bench.db"), Economy::Read(Content::Path("data/economy.json")), 1,
                           {.developerFunctions = true});
    QByteArray session;
    // Captures the session by reference: each call carries the token of the latest login, and the
    // first login carries an empty one.
    const auto call = [&](const QString& name, const QByteArray& body) {
        return service.Handle({BackendRequest::EMethod::Post, "api/" + name, session, body},
                              QDateTime::currentDateTimeUtc());
    };
    for (int player = 0; player < state.range(0); ++player) {
        // A new random device id for each pass, with "create" set, gives each pass a player of its
        // own.
        const BackendJson login = {
            {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
        session = QByteArray::fromStdString(
            RequestFields::Parse(call("login/device", ToBytes(login)).body).at("session"));
        // Spreads the scores without random numbers: player 1 gets 2919, player 2 gets 838 and
        // player 999 gets 1081. 7919 shares no factor with 5000, so scores repeat only after 5000
        // players. The product fits an int up to player 271,181.
        call("statistics", ToBytes({{"values", {{"XP", player * 7919 % 5000}}}}));
    }
    constexpr int CELLS = 1'000'000;
    // Goes to the last player logged in, whose session the measured requests carry too.
    call("function", ToBytes({{"function", "DEBUG_Grant"}, {"parameters", {{"Amount", CELLS}}}}));
    for ([[maybe_unused]] auto iteration : state) {
        // Checked in each iteration, since a refusal would otherwise be timed as if it were the
        // real work.
        if (call(operation, fields).status != BackendReply::STATUS_OK) {
            state.SkipWithError("the request was refused");
            break;
        }
    }
}

BENCHMARK_CAPTURE(BackendRequestTime, Inventory, "inventory", "{}")->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BackendRequestTime, Purchase, "purchase",
                  R"({"itemId": "UpgradeKitBundle_Small", "currency": "EC", "price": 10})")
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BackendRequestTime, Leaderboard, "leaderboard", R"({"statistic": "XP", "count": 100})")
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

/// Reads the board's first page around the player once an iteration.
void TimeBoardPages(benchmark::State& state, BackendService& service, const QByteArray& session) {
    const QByteArray page = R"({"statistic": "XP_AllPlayers", "count": 100})";
    for ([[maybe_unused]] auto iteration : state) {
        if (service
                .Handle({BackendRequest::EMethod::Post, "api/leaderboard", session, page},
                        QDateTime::currentDateTimeUtc())
                .status != BackendReply::STATUS_OK) {
            state.SkipWithError("the request was refused");
            break;
        }
    }
}

/// A page of 100 rows around a player in the middle of a board of this many ranked players, whose rows are
/// written straight into the store's file.
void BackendLeaderboardAtScale(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("bench.db");
    const Economy economy = Economy::Read(Content::Path("data/economy.json"));
    const qint64 players = state.range(0);
    QByteArray session;
    {
        // This first service makes the tables and the player's account, then closes at the end of
        // the block, before the rows are written directly.
        BackendService service(file, economy, 1);
        const BackendJson login = {
            {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
        session = QByteArray::fromStdString(
            RequestFields::Parse(
                service
                    .Handle({BackendRequest::EMethod::Post, "api/login/device", {}, ToBytes(login)},
                            QDateTime::currentDateTimeUtc())
                    .body)
                .at("session"));
    }
    {
        QSqlDatabase store = QSqlDatabase::addDatabase("QSQLITE", "scale");
        store.setDatabaseName(file);
        store.open();
        QSqlQuery query(store);
        // One transaction around all the inserts; otherwise SQLite would commit each of the nearly
        // two million statements by itself.
        store.transaction();
        query.prepare("INSERT INTO accounts (id, player_id, display_name) VALUES (?, ?, ?)");
        QSqlQuery statistic(store);
        statistic.prepare(
            "INSERT INTO statistics (account, name, period, value) VALUES (?, 'XP_AllPlayers', 0, ?)");
        // Starts at 2 because the player who logged in holds account 1.
        for (qint64 player = 2; player <= players; ++player) {
            query.addBindValue(player);
            query.addBindValue(QString("P%1").arg(player));
            query.addBindValue(QString("Player %1").arg(player));
            query.exec();
            statistic.addBindValue(player);
            // Scores run from 0 to 499,999, so with a million players they come in pairs: players
            // 100 and 500,100 both get 291,900.
            statistic.addBindValue(player * 7919 % 500'000);
            statistic.exec();
        }
        // Half of the score range, which puts the measured player in the middle of the board.
        query.exec(
            "INSERT INTO statistics (account, name, period, value) VALUES (1, 'XP_AllPlayers', 0, 250000)");
        // Counted again when the service opens the file.
        query.exec("DELETE FROM board_counts");
        store.commit();
    }
    // The connection may be removed only when no QSqlDatabase or QSqlQuery uses it any more, hence
    // the block above.
    QSqlDatabase::removeDatabase("scale");
    // The token came from the earlier service, so this relies on sessions being kept in the file.
    BackendService service(file, economy, 1);
    TimeBoardPages(state, service, session);
}

BENCHMARK(BackendLeaderboardAtScale)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(50);

/// The same on a PostgreSQL server, in the empty database at STARSTEAD_BENCH_DATABASE (a postgresql://
/// address), whose rows are made by the server itself.
void BackendLeaderboardAtScaleOnServer(benchmark::State& state) {
    const QString address = qEnvironmentVariable("STARSTEAD_BENCH_DATABASE");
    // An unset variable reads as an empty string and is turned away here too, before anything
    // connects.
    if (!address.startsWith("postgresql://")) {
        state.SkipWithError("STARSTEAD_BENCH_DATABASE names no postgresql:// database");
        return;
    }
    const Economy economy = Economy::Read(Content::Path("data/economy.json"));
    BackendService service(address, economy, 1);
    const auto call = [&](const QByteArray& session, const QString& name, const QByteArray& body) {
        return service.Handle({BackendRequest::EMethod::Post, "api/" + name, session, body},
                              QDateTime::currentDateTimeUtc());
    };
    const BackendJson login = {
        {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
    const QByteArray session = QByteArray::fromStdString(
        RequestFields::Parse(call({}, "login/device", ToBytes(login)).body).at("session"));
    {
        const QUrl url(address);
        QSqlDatabase store = QSqlDatabase::addDatabase("QPSQL", "scale");
        store.setHostName(url.host());
        store.setPort(url.port(5432));
        store.setUserName(url.userName());
        // The path starts with a slash: "/bench" names the database "bench".
        store.setDatabaseName(url.path().mid(1));
        store.open();
        QSqlQuery query(store);
        const qint64 players = state.range(0);
        // The ids start at a billion to stay clear of the account made by the login.
        // generate_series includes both ends, so players - 2 gives 999,999 rows for a million
        // players, and the login's account is the last one.
        query.exec(
            QString("INSERT INTO accounts (id, player_id, display_name) SELECT n, 'P' || n, 'Player ' || n"
                    " FROM generate_series(1000000000, 1000000000 + %1) AS n")
                .arg(players - 2));
        // The cast is needed because a billion times 7919 overflows a 32-bit integer.
        query.exec(
            QString("INSERT INTO statistics (account, name, period, value) SELECT n, 'XP_AllPlayers', 0,"
                    " n::bigint * 7919 % 500000 FROM generate_series(1000000000, 1000000000 + %1) AS n")
                .arg(players - 2));
        // Picks out the login's account by its low id, which holds only if the database was empty
        // at the start.
        query.exec(
            "INSERT INTO statistics (account, name, period, value) SELECT id, 'XP_AllPlayers', 0, 250000"
            " FROM accounts WHERE id < 1000000000");
        query.exec("DELETE FROM board_counts");
        // Gives the query planner statistics on the new rows at once, without waiting for the
        // server to gather them itself.
        query.exec("ANALYZE");
    }
    QSqlDatabase::removeDatabase("scale");
    // Counted again when the service opens the database.
    BackendService counted(address, economy, 1);
    TimeBoardPages(state, counted, session);
}

BENCHMARK(BackendLeaderboardAtScaleOnServer)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
