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
    // What the request has spent, and cancelling it gives back.
    qint64 spentCells = 0;
    QString spentItem = {};  ///< one use of it, or none
};
