#pragma once

#include <optional>

#include "backend/BackendCall.h"

/// Requests that a client marks with a "requestId" of its own take effect once. The service keeps each
/// one's answer for a while, so that a request sent again after its answer was lost (the connection broke,
/// the game was killed) gets that answer again, and a request that the client gave up can be cancelled:
/// what it spent is given back, and it no longer takes effect if it still arrives.
namespace RepeatedRequests {

/// How long an answer is kept. A client repeats a request within this time, or not at all.
constexpr int KEPT_DAYS = 90;
/// Answers that an account may have kept at once, and then one more every this many seconds; a game that was
/// offline sends what it queued together, and otherwise a few a minute.
constexpr int KEPT_AT_ONCE = 300;
constexpr int KEPT_SECONDS = 1;
/// How long after its answer a spend can still be cancelled for a refund.
constexpr qint64 REFUND_SECONDS = 3 * 24 * 3600;

/// The request's id, when it has one; refuses one that is malformed.
std::optional<QString> IdOf(const RequestFields& fields);
/// The answer that the request had before. Refuses a request that was cancelled.
std::optional<QByteArray> EarlierAnswer(BackendCall& call, const QString& requestId);
/// Keeps the answer, with the energy cells that the request spent; refuses the request, which then takes no
/// effect, beyond the account's pace.
void Remember(BackendCall& call, const QString& requestId, const QByteArray& answer);

/// The operation "cancel": {"requestId"} answers {"refunded": the cells given back}; an item whose use
/// it cancels comes back too. Only a spend of the last few days is refunded, and only a few of them a day
/// (the economy's refund ceiling); goods that the service delivered itself are never taken back.
BackendJson Cancel(BackendCall& call);

}  // namespace RepeatedRequests
