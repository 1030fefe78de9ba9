#include "backend/RepeatedRequests.h"

#include "backend/GrantLedger.h"
#include "backend/Holdings.h"

namespace {

constexpr qsizetype MAX_ID_LENGTH = 64;
constexpr const char* ID_FIELD = "requestId";
/// Answers of changes are small; a larger one is not kept, and its repetition is told so.
constexpr qsizetype MAX_KEPT_BYTES = 16 * 1024;
constexpr int PRUNED_PER_ANSWER = 8;
const QByteArray TOO_LARGE_TO_KEEP = "!";

qint64 OldestKept(const BackendCall& call) {
    return call.now.addDays(-RepeatedRequests::KEPT_DAYS).toSecsSinceEpoch();
}

}  // namespace

std::optional<QString> RepeatedRequests::IdOf(const RequestFields& fields) {
    return fields.Has(ID_FIELD) ? std::optional(fields.Text(ID_FIELD, 1, MAX_ID_LENGTH)) : std::nullopt;
}

std::optional<QByteArray> RepeatedRequests::EarlierAnswer(BackendCall& call, const QString& requestId) {
    const auto row = call.store.FirstRow("SELECT answer FROM answered_requests WHERE account = ? AND id = ?",
                                         {call.account, requestId});
    if (!row) {
        return std::nullopt;
    }
    if (row->first().isNull()) {
        throw BackendRefusal(EBackendError::NotFound, "This request was cancelled");
    }
    if (row->first().toByteArray() == TOO_LARGE_TO_KEEP) {
        throw BackendRefusal(EBackendError::TooLarge,
                             "This request was taken, and its answer was too large to keep");
    }
    return row->first().toByteArray();
}

void RepeatedRequests::Remember(BackendCall& call, const QString& requestId, const QByteArray& answer) {
    if (!GrantLedger::TakeAllowance(call, Economy::Ceiling{.every = KEPT_SECONDS, .burst = KEPT_AT_ONCE},
                                    "kept-answers")) {
        throw BackendRefusal(EBackendError::TooManyUpdates,
                             "Too many requests for now; try again in a minute");
    }
    // Each new answer clears some expired ones, of any account, so that the table stays as large as the
    // answers of the last few months.
    call.store.Tidy(
        "DELETE FROM answered_requests WHERE (account, id) IN"
        " (SELECT account, id FROM answered_requests WHERE answered_at < ? ORDER BY answered_at LIMIT ?)",
        {OldestKept(call), PRUNED_PER_ANSWER});
    const QByteArray kept = answer.size() <= MAX_KEPT_BYTES ? answer : TOO_LARGE_TO_KEEP;
    call.store.Run(
        "INSERT INTO answered_requests VALUES (?, ?, ?, ?, ?, ?)",
        {call.account, requestId, call.now.toSecsSinceEpoch(), kept, call.spentCells, call.spentItem});
}

BackendJson RepeatedRequests::Cancel(BackendCall& call) {
    const QString requestId = call.fields.Text(ID_FIELD, 1, MAX_ID_LENGTH);
    const auto row = call.store.FirstRow(
        "SELECT answer, spent_cells, spent_item, answered_at FROM answered_requests WHERE account = ? AND id "
        "= ?",
        {call.account, requestId});
    if (!row) {
        // Should the request still arrive, it finds itself cancelled.
        call.store.Run("INSERT INTO answered_requests VALUES (?, ?, ?, NULL, 0, NULL)",
                       {call.account, requestId, call.now.toSecsSinceEpoch()});
        return {{"refunded", 0}};
    }
    // The game cancels a spend soon after it lost the answer or could not give the goods. Since the service
    // cannot tell that from a game that kept the goods, refunds are few and come only soon.
    const bool isRefunded = !row->at(0).isNull() &&
                            row->at(3).toLongLong() >= call.now.addSecs(-REFUND_SECONDS).toSecsSinceEpoch();
    const qint64 refund = isRefunded ? row->at(1).toLongLong() : 0;
    const QString item = isRefunded ? row->at(2).toString() : QString();
    if ((refund > 0 || !item.isEmpty()) &&
        !GrantLedger::TakeAllowance(call, call.economy.refundCeiling, call.economy.refundCeiling)) {
        throw BackendRefusal(EBackendError::TooManyUpdates, "No more spends can be cancelled for now");
    }
    call.store.Run(
        "UPDATE answered_requests SET answer = NULL, spent_cells = 0, spent_item = NULL WHERE account = ? "
        "AND "
        "id = ?",
        {call.account, requestId});
    Holdings holdings(call);
    holdings.Credit(refund);
    if (!item.isEmpty() && call.economy.FindItem(item)) {
        holdings.Grant({{item, 1}});
    }
    return {{"refunded", refund}};
}
