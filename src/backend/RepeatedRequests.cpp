#include "backend/RepeatedRequests.h"

#include "backend/Holdings.h"

namespace {

constexpr qsizetype MAX_ID_LENGTH = 64;
constexpr const char* ID_FIELD = "requestId";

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
    return row->first().toByteArray();
}

void RepeatedRequests::Remember(BackendCall& call, const QString& requestId, const QByteArray& answer) {
    call.store.Run("DELETE FROM answered_requests WHERE account = ? AND answered_at < ?",
                   {call.account, OldestKept(call)});
    call.store.Run(
        "INSERT INTO answered_requests VALUES (?, ?, ?, ?, ?, ?)",
        {call.account, requestId, call.now.toSecsSinceEpoch(), answer, call.spentCells, call.spentItem});
}

BackendJson RepeatedRequests::Cancel(BackendCall& call) {
    const QString requestId = call.fields.Text(ID_FIELD, 1, MAX_ID_LENGTH);
    const auto row = call.store.FirstRow(
        "SELECT answer, spent_cells, spent_item FROM answered_requests WHERE account = ? AND id = ?",
        {call.account, requestId});
    if (!row) {
        // Should the request still arrive, it finds itself cancelled.
        call.store.Run("INSERT INTO answered_requests VALUES (?, ?, ?, NULL, 0, NULL)",
                       {call.account, requestId, call.now.toSecsSinceEpoch()});
        return {{"refunded", 0}};
    }
    const bool isAnswered = !row->at(0).isNull();
    const qint64 refund = isAnswered ? row->at(1).toLongLong() : 0;
    const QString item = isAnswered ? row->at(2).toString() : QString();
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
