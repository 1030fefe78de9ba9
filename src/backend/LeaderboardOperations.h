#pragma once

#include "backend/BackendCall.h"

/// Player statistics and the rankings made from them. Of two equal values the older account ranks first. A
/// statistic is held to what the service knows of the player, and a page of a board is read from its index.
namespace LeaderboardOperations {

BackendJson PostStatistics(BackendCall& call);
/// The rows around the caller. A caller without a rank gets the top rows, or none when asking for one.
BackendJson AroundPlayer(BackendCall& call);
/// Takes the account off every board.
void Forget(BackendCall& call);
/// Counts the players of each value, in a store that has no counts yet.
void CountBoards(BackendStore& store);

}  // namespace LeaderboardOperations
