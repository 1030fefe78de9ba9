#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "backend/BackendService.h"
#include "backend/Secrets.h"
#include "platform/text/Content.h"

namespace {

/// One request to a service on disk that has this many ranked players.
void BackendRequestTime(benchmark::State& state, const char* operation, const char* fields) {
    const QTemporaryDir folder;
    BackendService service(folder.filePath("bench.db"),
                           Economy::Parse(Content::ReadText("data/economy.json").toUtf8()), 1,
                           {.developerFunctions = true});
    QByteArray session;
    const auto call = [&](const QString& name, const QByteArray& body) {
        return service.Handle({BackendRequest::EMethod::Post, "api/" + name, session, body},
                              QDateTime::currentDateTimeUtc());
    };
    for (int player = 0; player < state.range(0); ++player) {
        const BackendJson login = {
            {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
        session = QByteArray::fromStdString(
            RequestFields::Parse(call("login/device", ToBytes(login)).body).at("session"));
        call("statistics", ToBytes({{"values", {{"XP", player * 7919 % 5000}}}}));
    }
    constexpr int CELLS = 1'000'000;
    call("function", ToBytes({{"function", "DEBUG_Grant"}, {"parameters", {{"Amount", CELLS}}}}));
    for ([[maybe_unused]] auto iteration : state) {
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

}  // namespace
