#pragma once

#include "backend/BackendCall.h"

/// What the service has paid an account for events that it cannot see happen (a planet finished, an
/// advert watched, a level reached): each event is paid once, and each kind no faster than the fastest
/// honest play, as the economy's ceilings say.
namespace GrantLedger {

/// Takes one payment from the allowance `bucket` of the named ceiling, or answers false when the
/// allowance is used up for now. Each bucket refills on its own.
bool TakeAllowance(BackendCall& call, const QString& ceiling, const QString& bucket);
bool TakeAllowance(BackendCall& call, const Economy::Ceiling& limit, const QString& bucket);
/// Takes a share that refills in `costSeconds` from the allowance `bucket`, which holds at most
/// `mostSeconds`; answers false when the allowance has too little left for it.
bool TakeShare(BackendCall& call, const QString& bucket, qint64 costSeconds, qint64 mostSeconds);
/// Whether the allowance is used up for now, without taking from it, once `untold` more payments that are
/// on their way to the store have been taken.
bool IsSpent(BackendStore& store, qint64 account, const Economy::Ceiling& limit, const QString& bucket,
             const QDateTime& now, int untold = 0);
/// Answers whether the event was paid before.
bool WasPaid(BackendCall& call, const QString& event);
void MarkPaid(BackendCall& call, const QString& event);

}  // namespace GrantLedger
