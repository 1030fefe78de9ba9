/*
 * Keeps one account's balance in memory and its stacks in the database. The constructor loads the
 * balance and adds what has recharged since, so Credit, Debit and SecondsToRecharge start from a
 * current amount. The balance is written back as a whole value, so a second object for the same
 * account would overwrite the first one's changes. Stacks are not cached: the finders, Grant and
 * TakeOne go to the store directly.
 */
#include "backend/Holdings.h"

namespace {

Holdings::Stack ToStack(const BackendStore::Row& row) {
    return {row[0].toString(), row[1].toString(), row[2].toLongLong()};
}

std::optional<Holdings::Stack> ToStack(const std::optional<BackendStore::Row>& row) {
    return row ? std::optional(ToStack(*row)) : std::nullopt;
}

}  // namespace

Holdings::Holdings(BackendCall& call) : m_Call(call) {
    const auto row =
        call.store.FirstRow("SELECT balance, recharged_at FROM accounts WHERE id = ?", {call.account})
            .value();
    m_Balance = row[0].toLongLong();
    m_RechargedAt = row[1].toLongLong();
    Recharge();
}

void Holdings::Recharge() {
    const qint64 now = m_Call.now.toSecsSinceEpoch();
    const qint64 interval = m_Call.economy.rechargeSeconds;
    const qint64 missing = std::max<qint64>(m_Call.economy.rechargeCap - m_Balance, 0);
    // Only whole intervals pay. With a cap of 10, a balance of 7 and 600 s an interval, 1300 s
    // give 2 cells and the mark moves on by 1200 s, so the other 100 s count toward the next cell.
    // The interval must not be 0.
    const qint64 gained = std::clamp<qint64>((now - m_RechargedAt) / interval, 0, missing);

    m_Balance += gained;
    // Time at the cap does not count, and a clock that was set back starts the wait anew.
    const qint64 rechargedAt = gained == missing ? now : std::min(m_RechargedAt + gained * interval, now);
    const bool isChanged = gained > 0 || rechargedAt != m_RechargedAt;
    m_RechargedAt = rechargedAt;
    // At the cap the wait is stored by the spend that leaves it; a read that changes nothing writes nothing.
    if (missing > 0 && isChanged) {
        SaveBalance();
    }
}

qint64 Holdings::SecondsToRecharge() const {
    if (m_Balance >= m_Call.economy.rechargeCap) {
        return 0;
    }
    // Recharge has moved the mark to within one interval of now, so this is at least 1.
    return m_RechargedAt + m_Call.economy.rechargeSeconds - m_Call.now.toSecsSinceEpoch();
}

void Holdings::Credit(qint64 cells) {
    // The balance may pass rechargeCap; Recharge then adds nothing and takes nothing away.
    m_Balance = std::min(m_Balance + cells, MAX_BALANCE);
    SaveBalance();
}

bool Holdings::Debit(qint64 cells) {
    if (cells > m_Balance) {
        return false;
    }
    m_Balance -= cells;
    SaveBalance();
    return true;
}

void Holdings::SaveBalance() {
    m_Call.store.Run("UPDATE accounts SET balance = ?, recharged_at = ? WHERE id = ?",
                     {m_Balance, m_RechargedAt, m_Call.account});
}

std::vector<Holdings::Stack> Holdings::Stacks() const {
    std::vector<Stack> stacks;
    for (const auto& row : m_Call.store.Rows(
             "SELECT id, item, uses FROM stacks WHERE account = ? ORDER BY id", {m_Call.account})) {
        stacks.push_back(ToStack(row));
    }
    return stacks;
}

std::optional<Holdings::Stack> Holdings::FindByItem(const QString& itemId) const {
    return ToStack(m_Call.store.FirstRow("SELECT id, item, uses FROM stacks WHERE account = ? AND item = ?",
                                         {m_Call.account, itemId}));
}

std::optional<Holdings::Stack> Holdings::FindByInstance(const QString& instanceId) const {
    return ToStack(m_Call.store.FirstRow("SELECT id, item, uses FROM stacks WHERE account = ? AND id = ?",
                                         {m_Call.account, instanceId.toLongLong()}));
}

std::vector<Holdings::Stack> Holdings::Grant(const Economy::Amounts& items) {
    std::vector<Stack> stacks;
    for (const auto& [itemId, count] : items.asKeyValueRange()) {
        // An account has one stack per item, and a repeated grant adds to it up to MAX_STACK. The
        // result shows the uses held afterwards, not the number granted.
        m_Call.store.Run(
            "INSERT INTO stacks (account, item, uses) VALUES (?, ?, ?)"
            " ON CONFLICT (account, item) DO UPDATE SET uses = CASE WHEN stacks.uses + excluded.uses < ? "
            "THEN stacks.uses + excluded.uses ELSE ? END",
            {m_Call.account, itemId, count, MAX_STACK, MAX_STACK});
        stacks.push_back(FindByItem(itemId).value());
    }
    return stacks;
}

void Holdings::TakeOne(const Stack& stack) {
    // Goes by the uses in the given stack, so that must be freshly read. The last use deletes the
    // row instead of leaving a stack of 0.
    m_Call.store.Run(
        stack.uses > 1 ? "UPDATE stacks SET uses = uses - 1 WHERE id = ?" : "DELETE FROM stacks WHERE id = ?",
        {stack.instanceId.toLongLong()});
}
