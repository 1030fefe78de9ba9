#include "backend/GrantLedger.h"

bool GrantLedger::TakeAllowance(BackendCall& call, const QString& ceiling, const QString& bucket) {
    return TakeAllowance(call, call.economy.ceilings.value(ceiling), bucket);
}

namespace {

/// The time at which the allowance would be whole again, had nothing been paid since; each payment puts it
/// one interval later, and payments stop while it lies more than the burst ahead of now.
qint64 FullAt(BackendStore& store, qint64 account, const QString& bucket, qint64 now) {
    const auto row =
        store.FirstRow("SELECT full_at FROM allowances WHERE account = ? AND name = ?", {account, bucket});
    return std::max(row ? row->first().toLongLong() : 0, now);
}

bool IsSpentAt(const Economy::Ceiling& limit, qint64 fullAt, qint64 now) {
    return fullAt - now > qint64{limit.every} * (limit.burst - 1);
}

}  // namespace

bool GrantLedger::TakeAllowance(BackendCall& call, const Economy::Ceiling& limit, const QString& bucket) {
    return TakeShare(call, bucket, limit.every, qint64{limit.every} * limit.burst);
}

bool GrantLedger::TakeShare(BackendCall& call, const QString& bucket, qint64 costSeconds,
                            qint64 mostSeconds) {
    const qint64 now = call.now.toSecsSinceEpoch();
    const qint64 fullAt = FullAt(call.store, call.account, bucket, now);
    // A whole allowance pays any one share, however large.
    if (fullAt > now && fullAt + costSeconds - now > mostSeconds) {
        return false;
    }
    call.store.Run(
        "INSERT INTO allowances VALUES (?, ?, ?)"
        " ON CONFLICT (account, name) DO UPDATE SET full_at = excluded.full_at",
        {call.account, bucket, fullAt + costSeconds});
    return true;
}

bool GrantLedger::IsSpent(BackendStore& store, qint64 account, const Economy::Ceiling& limit,
                          const QString& bucket, const QDateTime& now, int untold) {
    const qint64 seconds = now.toSecsSinceEpoch();
    return IsSpentAt(limit, FullAt(store, account, bucket, seconds) + qint64{limit.every} * untold, seconds);
}

bool GrantLedger::WasPaid(BackendCall& call, const QString& event) {
    return call.store
        .FirstRow("SELECT 1 FROM paid_events WHERE account = ? AND event = ?", {call.account, event})
        .has_value();
}

void GrantLedger::MarkPaid(BackendCall& call, const QString& event) {
    call.store.Run("INSERT INTO paid_events VALUES (?, ?) ON CONFLICT DO NOTHING", {call.account, event});
}
