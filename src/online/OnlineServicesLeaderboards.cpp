/*
 * Uploads the player's scores and keeps three leaderboards up to date: all-time, friends and
 * short-term. A successful upload starts a refresh of all three. Each refresh sends two requests
 * in sequence, first for the rows and then for the player's own place, and stores the results in
 * the Leaderboard of that type. The getters hand out pointers to this stored data, so what they
 * show changes as answers arrive.
 */
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/OnlineServicesShared.h"

namespace {

constexpr const char* WEEKLY_XP = "XP";
constexpr const char* ALL_TIME_XP = "XP_AllPlayers";

// The friends board has no statistic of its own: it is the all-time one with the friends filter
// on.
Json RequestFor(ELeaderboardType type, int rowCount) {
    return {{"statistic", type == ELeaderboardType::ShortTerm ? WEEKLY_XP : ALL_TIME_XP},
            {"friendsOnly", type == ELeaderboardType::Friends},
            {"count", rowCount}};
}

QList<SLeaderboardUserInformation> RowsOf(const LeaderboardResult& result) {
    QList<SLeaderboardUserInformation> rows;
    for (const LeaderboardResult::Row& row : result.rows) {
        // The first negative value ends the list: 900, 400, -1, 300 gives two rows.
        if (row.value < 0) {
            break;
        }
        float progress = 0;
        // Positions come zero-based and are shown from 1. The progress variable is there for the
        // call alone and is not used afterwards.
        rows.append({row.name, row.playerId, row.value, row.position + 1,
                     GameManager::CalculateLevelFromXP(row.value, progress)});
    }
    return rows;
}

}  // namespace

void OnlineServices::OnPlayerScoreUpdated() {
    // The save is checked here because UpdatePlayerScoreOnServer dereferences it without a test.
    if (IsLoggedIn() && SaveGame::saveGame) {
        Instance->UpdatePlayerScoreOnServer();
    }
}

void OnlineServices::UpdatePlayerScoreOnServer() {
    const auto& player = *SaveGame::saveGame->playerData;
    Json values = {{"PlanetCount", player.m_CompletedPlanets}};
    // Anonymous device accounts stay out of the rankings.
    if (HasStoredRecoverableLogin()) {
        values[WEEKLY_XP] = player.m_XP;
        values[ALL_TIME_XP] = player.m_XP;
    }
    // The boards are fetched after the upload is answered, so that they can include the new score.
    const auto onResult = [](const EmptyResult&) {
        Log("Player XP updated - trying to retrieve updated leaderboard");
        UpdateAllLeaderboards();
    };
    Backend().Call("statistics", {{"values", values}}, this, onResult, OnGenericBackendError);
}

void OnlineServices::UpdateAllLeaderboards() {
    UpdateLeaderboard_AllTime({}, false);
    UpdateLeaderboard_AllTime({}, true);
    UpdateLeaderboard_ShortTerm({});
}

void OnlineServices::UpdateLeaderboard_AllTime(OnlineServicesGenericCallback callback, bool friendsOnly) {
    Log("Attempting to update all-time leaderboard");
    // Without a login nothing is sent and the callback is not called.
    if (IsLoggedIn()) {
        Instance->UpdateLeaderboard(friendsOnly ? ELeaderboardType::Friends : ELeaderboardType::AllTime,
                                    callback);
    }
}

void OnlineServices::UpdateLeaderboard_ShortTerm(OnlineServicesGenericCallback callback) {
    Log("Attempting to update short-term leaderboard");
    if (IsLoggedIn()) {
        Instance->UpdateLeaderboard(ELeaderboardType::ShortTerm, callback);
    }
}

// The callback can run twice: once when the rows are stored and again after the player's place. If
// the second request fails, it gets NoError first and then Other, so callers must cope with a
// repeated call.
void OnlineServices::UpdateLeaderboard(ELeaderboardType type, const OnlineServicesGenericCallback& callback) {
    const auto fail = [callback](const BackendError&) {
        if (callback) {
            callback(ResultCode::Other, Localization::Get("@G_LeaderboardPositionError"));
        }
    };
    const auto onOwnRow = [=, this](const LeaderboardResult& result) {
        // Exactly one row is expected, and position 0 becomes place 1. With any other number the
        // former place is kept, and the callback still gets NoError.
        if (result.rows.size() == 1) {
            Leaderboard(type).m_PlayerPosition = result.rows.front().position + 1;
        } else {
            Log(QString("Received wrong amount of entries in result. Expected 1, received %1")
                    .arg(result.rows.size()));
        }
        Answer(callback, ResultCode::NoError, QString());
    };
    const auto onRows = [=, this](const LeaderboardResult& result) {
        Leaderboard(type).m_Leaderboard = RowsOf(result);
        Answer(callback, ResultCode::NoError, QString());
        Backend().Call<LeaderboardResult>("leaderboard", RequestFor(type, 1), this, onOwnRow, fail);
    };
    Backend().Call<LeaderboardResult>("leaderboard", RequestFor(type, MaxLeaderboardResults), this, onRows,
                                      [fail](const BackendError& error) {
                                          fail(error);
                                          OnGenericBackendError(error);
                                      });
}

const SLeaderboard* OnlineServices::GetLeaderBoard_AllTime(bool friendsOnly) {
    // The pointer leads into Instance and must not outlive it; without an Instance the result is
    // null.
    return Instance
               ? &Instance->Leaderboard(friendsOnly ? ELeaderboardType::Friends : ELeaderboardType::AllTime)
               : nullptr;
}

const SLeaderboard* OnlineServices::GetLeaderBoard_ShortTerm() {
    return Instance ? &Instance->Leaderboard(ELeaderboardType::ShortTerm) : nullptr;
}
