#include "backend/GrantLedger.h"

bool GrantLedger::TakeAllowance(BackendCall& call, const QString& ceiling, const QString& bucket) {
    return TakeAllowance(call, call.economy.ceilings.value(ceiling), bucket);
}

bool GrantLedger::TakeAllowance(BackendCall& call, const Economy::Ceiling& limit, const QString& bucket) {
    const qint64 now = call.now.toSecsSinceEpoch();
    // The time at which the allowance would be whole again, had nothing been paid since; each payment puts
    // it one interval later, and payments stop while it lies more than the burst ahead of now.
    const auto row = call.store.FirstRow("SELECT full_at FROM allowances WHERE account = ? AND name = ?",
                                         {call.account, bucket});
    const qint64 fullAt = std::max(row ? row->first().toLongLong() : 0, now);
    if (fullAt - now > qint64{limit.every} * (limit.burst - 1)) {
        return false;
    }
    call.store.Run(
        "INSERT INTO allowances VALUES (?, ?, ?)"
        " ON CONFLICT (account, name) DO UPDATE SET full_at = excluded.full_at",
        {call.account, bucket, fullAt + limit.every});
    return true;
}

bool GrantLedger::WasPaid(BackendCall& call, const QString& event) {
    return call.store
        .FirstRow("SELECT 1 FROM paid_events WHERE account = ? AND event = ?", {call.account, event})
        .has_value();
}

void GrantLedger::MarkPaid(BackendCall& call, const QString& event) {
    call.store.Run("INSERT INTO paid_events VALUES (?, ?) ON CONFLICT DO NOTHING", {call.account, event});
}
