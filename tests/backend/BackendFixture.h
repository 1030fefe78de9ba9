/*
 * Gives each backend test a real service on a temporary database and a clock that moves only when
 * the test sets it. Call posts JSON fields to an operation and parses the reply, and the other
 * helpers are built on it, so tests exercise the same request path throughout.
 */
#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "backend/BackendService.h"
#include "backend/Secrets.h"
#include "platform/text/Content.h"

/// A service with the game's real economy on a fresh database, and one player logged in to it.
class BackendFixture : public testing::Test {
protected:
    struct Player {
        QByteArray session;
        std::string id;
    };

    BackendJson Call(const QString& operation, const BackendJson& fields, const Player& who) {
        const BackendRequest request{BackendRequest::EMethod::Post, "api/" + operation, who.session,
                                     ToBytes(fields)};
        // The HTTP status is dropped here; a refusal shows in the answer's "number", which ErrorOf
        // reads.
        return BackendJson::parse(service.Handle(request, now).body.toStdString());
    }
    BackendJson Call(const QString& operation, const BackendJson& fields = BackendJson::object()) {
        return Call(operation, fields, player);
    }
    BackendJson Function(const char* name, const BackendJson& parameters = BackendJson::object()) {
        return Call("function", {{"function", name}, {"parameters", parameters}});
    }
    // The default token is made anew at each call, so LogIn() without a device creates another
    // account.
    Player LogIn(const QByteArray& device = Secrets::NewToken()) {
        const BackendJson login =
            Call("login/device",
                 {{"title", "starstead"}, {"deviceId", device.toStdString()}, {"create", true}}, {});
        return {QByteArray::fromStdString(login.at("session")), login.at("playerId")};
    }
    /// Sets the clock on, and logs the player in again, as a game does whose session ended meanwhile.
    void Return(const QDateTime& later) {
        now = later;
        player = LogIn(playerDevice);
    }
    qint64 Cells() { return Call("inventory")["balances"]["EC"]; }
    void GrantCells(int amount) { Function("DEBUG_Grant", {{"Amount", amount}}); }
    BackendJson Stack(const std::string& itemId) {
        const BackendJson inventory = Call("inventory");
        for (const BackendJson& stack : inventory["items"]) {
            if (stack["itemId"] == itemId) {
                return stack;
            }
        }
        // An item not held looks like an empty stack, so Count gives 0; such a stack has no
        // "instanceId".
        return {{"uses", 0}};
    }
    int Count(const std::string& itemId) { return Stack(itemId)["uses"]; }
    static EBackendError ErrorOf(const BackendJson& answer) {
        return EBackendError(answer.value("number", 0));
    }

    // The order of these members matters: service needs folder and economy, and the login in
    // player needs service, now and playerDevice. Destruction runs in reverse, so the service
    // closes before its folder is removed.
    QTemporaryDir folder;
    QDateTime now = QDateTime::fromString("2031-03-20T12:00:00Z", Qt::ISODate);
    Economy economy = Economy::Read(Content::Path("data/economy.json"));
    BackendService service{folder.filePath("backend.db"), economy, 1, {.developerFunctions = true}};
    QByteArray playerDevice = Secrets::NewToken();
    Player player = LogIn(playerDevice);
};
