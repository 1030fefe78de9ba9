#pragma once

#include "backend/BackendCall.h"

/// Player statistics and the rankings made from them. Of two equal values the older account ranks first.
namespace LeaderboardOperations {

BackendJson PostStatistics(BackendCall& call);
/// The rows around the caller. A caller without a rank gets the top rows, or none when asking for one.
BackendJson AroundPlayer(BackendCall& call);

}  // namespace LeaderboardOperations
