#pragma once

#include "backend/BackendCall.h"

/// The named functions through which the game spends energy cells and claims rewards.
namespace ServerFunctions {

/// Runs the request's "function" on its "parameters" and answers {"value": the function's result}.
BackendJson Run(BackendCall& call);

}  // namespace ServerFunctions
