#pragma once

#include <QStringList>
#include <functional>

/// The outcome of a backend operation. It comes with a message, which is empty on success.
enum class OnlineServices_ErrorCodes {
    NoError = 0,
    ConnectionError = 1,
    AccountBanned = 2,
    Other = 3,
    VC_InsufficientFunds = 7,
    VC_ItemCannotBePurchased = 8,
    VC_PriceInvalid = 9,
    CS_False = 10,
    INV_NoSuchItem = 11,
};

// Each of these may be empty. A local refusal is answered inside the call and everything else in a
// later frame, so wrap a callback in Guarded when its object can die meanwhile.
using OnlineServicesGenericCallback =
    std::function<void(OnlineServices_ErrorCodes resultCode, const QString& errorMessage)>;
/// The answer to a spend. After a success it returns whether it gave what was paid for: when it could not
/// (its window or planet is gone), the spend is cancelled and its cells come back. After a failure nothing
/// was charged, and what it returns does not matter.
using OnlineServicesSpendCallback =
    std::function<bool(OnlineServices_ErrorCodes resultCode, const QString& errorMessage)>;
using OnlineServicesPurchaseCallback = std::function<void(
    const QString& itemID, OnlineServices_ErrorCodes resultCode, const QString& errorMessage)>;
/// The list has one entry for each item received, and is empty on failure.
using OnlineServicesOpenContainerCallback = std::function<void(
    const QStringList& receivedItems, OnlineServices_ErrorCodes resultCode, const QString& errorMessage)>;
using OnlineServicesLoginCallback = std::function<void(bool success, const QString& message)>;
