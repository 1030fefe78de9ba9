#pragma once

#include <QDateTime>

#include "backend/BackendJson.h"
#include "backend/BackendRefusal.h"
#include "backend/BackendStore.h"
#include "backend/Economy.h"
#include "backend/PassphraseHashing.h"

class QRandomGenerator;

/// How the service was started.
struct BackendOptions {
    /// Functions that change an account at will (a reset, a grant of anything) exist only with this.
    bool developerFunctions = false;
    /// What all accounts' backups may take together.
    qint64 mostFileBytes = qint64{10} * 1024 * 1024 * 1024;
};

/// Everything that one operation of the service works with. It runs inside one transaction.
struct BackendCall {
    BackendStore& store;
    const Economy& economy;
    QRandomGenerator& dice;
    const BackendOptions& options;
    PassphraseHashing& hashing;
    QDateTime now;
    qint64 account;  ///< the session's account; 0 in the operations that log in, and without a session
    QString source;  ///< the address that the request came from; empty inside the game
    RequestFields fields;
    /// A refusal that is answered once the request's changes are committed: a wrong passphrase is counted.
    std::optional<BackendRefusal> refusalAfterCommit = {};
    // What the request has spent, and cancelling it gives back.
    qint64 spentCells = 0;
    QString spentItem = {};  ///< one use of it, or none
};
