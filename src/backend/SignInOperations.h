#pragma once

#include "backend/BackendCall.h"

/// The sign-in service: users with a name and a passphrase. A device that has signed in holds a
/// token, which it exchanges for one-time codes; a code proves the user to the account operations.
namespace SignInOperations {

BackendJson Register(BackendCall& call);
BackendJson SignIn(BackendCall& call);
BackendJson SignOut(BackendCall& call);
BackendJson IssueCode(BackendCall& call);

/// Uses up the request's "code" and answers its user.
qint64 RedeemCode(BackendCall& call);

/// Reads a name that other players will see.
QString ReadName(const RequestFields& fields);
/// Gives the users of a file made before names were compared by their looks what theirs look like.
void FillSkeletons(BackendStore& store);

}  // namespace SignInOperations
