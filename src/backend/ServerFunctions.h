#pragma once

#include "backend/BackendCall.h"

/// The named functions through which the game spends energy cells and claims rewards.
namespace ServerFunctions {

/// Runs the request's "function" on its "parameters" and answers {"value": the function's result}.
BackendJson Run(BackendCall& call);
/// The highest level whose level-up the service has paid: 1 before the first.
int PaidLevel(BackendCall& call);
/// How many planets' missions the service has paid.
int PaidPlanets(BackendCall& call);

}  // namespace ServerFunctions
