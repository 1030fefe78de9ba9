#pragma once

#include "backend/BackendCall.h"

/// The energy cells and items of the calling account. Each item id has one stack.
class Holdings {
public:
    static constexpr qint64 MAX_BALANCE = 2'000'000'000;
    static constexpr qint64 MAX_STACK = 1'000'000'000;

    struct Stack {
        QString instanceId;
        QString itemId;
        qint64 uses = 0;
    };

    /// Credits the cells that have recharged since the account was last looked at.
    explicit Holdings(BackendCall& call);

    qint64 Balance() const { return m_Balance; }
    /// 0 while the balance is at or above the recharge cap.
    qint64 SecondsToRecharge() const;
    void Credit(qint64 cells);
    /// False, and no change, when the balance is too small.
    bool Debit(qint64 cells);

    std::vector<Stack> Stacks() const;
    std::optional<Stack> FindByItem(const QString& itemId) const;
    std::optional<Stack> FindByInstance(const QString& instanceId) const;
    /// Answers the stacks that grew, with their new totals.
    std::vector<Stack> Grant(const Economy::Amounts& items);
    void TakeOne(const Stack& stack);

private:
    void Recharge();
    void SaveBalance();

    BackendCall& m_Call;
    qint64 m_Balance = 0;
    qint64 m_RechargedAt = 0;
};
