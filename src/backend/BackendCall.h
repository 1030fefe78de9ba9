#pragma once

#include <QDateTime>

#include "backend/BackendJson.h"
#include "backend/BackendRefusal.h"
#include "backend/BackendStore.h"
#include "backend/Economy.h"

class QRandomGenerator;
class SignInGuard;

/// Everything that one operation of the service works with. It runs inside one transaction.
struct BackendCall {
    BackendStore& store;
    const Economy& economy;
    QRandomGenerator& dice;
    SignInGuard& signIns;
    QDateTime now;
    qint64 account;  ///< the session's account; 0 in the operations that log in
    RequestFields fields;
    qint64 spentCells = 0;  ///< what the request has spent, which cancelling it gives back
};
