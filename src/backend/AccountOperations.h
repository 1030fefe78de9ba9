#pragma once

#include "backend/BackendCall.h"

/// Accounts, their sessions, and the devices and sign-in users that may log in to them.
namespace AccountOperations {

/// New accounts in an hour, from one address and from all: each may store backups, so nobody may fill the
/// service's disk by making accounts.
static constexpr int MOST_NEW_ACCOUNTS_OF_SOURCE = 30;
static constexpr int MOST_NEW_ACCOUNTS = 1000;
static constexpr qint64 NEW_ACCOUNTS_WINDOW_SECONDS = 3600;

BackendJson LogInDevice(BackendCall& call);
BackendJson LogInUser(BackendCall& call);
BackendJson LinkUser(BackendCall& call);
BackendJson LinkDevice(BackendCall& call);
BackendJson SetDisplayName(BackendCall& call);

/// The account of a session, or nothing for an unknown one; renews nothing.
std::optional<qint64> AccountOfSession(BackendStore& store, const QByteArray& session, const QDateTime& now);
/// The account of a session, whose row it holds (Hold); refuses an unknown one.
qint64 AccountOf(BackendStore& store, const QByteArray& session, const QDateTime& now);
/// Takes the account's row until the transaction ends, before anything of the account is changed: requests
/// of one account on several processes then change it one after another.
void Hold(BackendStore& store, qint64 account);
/// Refuses a request whose "entityId" and "entityType" are not the caller's own.
void RequireOwnEntity(BackendCall& call);
/// Gives the account what a new one has, and nothing else. Its logins stay.
void Reset(BackendCall& call);

}  // namespace AccountOperations
