/*
 * Mirrors the virtual currency balances, keeps the energy cells in KeyValueStore between runs, and
 * calls the server functions that spend or grant. Balances live in one static list that is changed
 * through SetVirtualCurrencyBalance, apart from the zeroing of all amounts. Plain calls go
 * straight to the server and need a login, while spends and grants go through UnansweredRequests.
 * Answers to plain calls and to grants made through GrantThroughCloudScript are read by
 * AnswerCloudScript; a spend reads its own answer, because it must also decide whether the spend
 * stands.
 */
#include "foundation/SaveGame.h"
#include "online/OnlineServicesShared.h"
#include "online/UnansweredRequests.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/StoreTransaction.h"
#include "platform/scene/Maths.h"
#include "world/GameWorld.h"

namespace {

/// The planet whose tutorial has the player boost a building, so that this must always be affordable.
bool IsOnBoostTutorialPlanet() {
    return GameWorld::Instance && SaveGame::saveGame->playerData->m_CurrentPlanetID == "ThirdPlanetSector1";
}
constexpr quint32 BOOST_TUTORIAL_CELLS = 2;

// Gives "OS_VC_EC", and RechargeKey gives "OS_VC_EC_R". Values already stored on a device are
// found only under these names, so changing the prefix or the currency code loses them.
QString BalanceKey() {
    return "OS_VC_" + OnlineServices::ENERGY_CELLS;
}

QString RechargeKey() {
    return BalanceKey() + "_R";
}

/// A server function's answer when it is an object.
struct Outcome {
    std::optional<bool> success;
    std::optional<quint32> newBalance;
    QString reason;

    JSON_FIELDS(success, newBalance, reason)
};

/// Nothing is known of an answer of any other shape.
Outcome ReadOutcome(const Json& value) {
    Outcome outcome;
    return FromJson(value, outcome) ? outcome : Outcome();
}

}  // namespace

// The pointer goes into the list itself and must not be kept across a call that may add a balance.
SVirtualBalance* OnlineServices::FindBalance(const QString& currencyCode) {
    for (SVirtualBalance& balance : m_VirtualCurrencyBalances) {
        if (balance.CurrencyCode == currencyCode) {
            return &balance;
        }
    }
    return nullptr;
}

quint32 OnlineServices::GetVirtualCurrencyAmount(const QString& currencyCode) {
    if (const SVirtualBalance* balance = FindBalance(currencyCode); balance && balance->Amount > 0) {
        return balance->Amount;
    }
    // Reached for an unknown currency as well as for an empty balance.
    return IsOnBoostTutorialPlanet() ? BOOST_TUTORIAL_CELLS : 0;
}

float OnlineServices::GetVirtualCurrencyTimeToNextRechargeInSec(const QString& currencyCode) {
    const SVirtualBalance* balance = FindBalance(currencyCode);
    return balance ? static_cast<float>(balance->TimeToNextInSec) : 0;
}

void OnlineServices::SetVirtualCurrencyBalance(const QString& currencyCode, quint32 amount,
                                               int timeToRechargeInSec) {
    SVirtualBalance* balance = FindBalance(currencyCode);
    if (!balance) {
        balance = &m_VirtualCurrencyBalances.emplace_back(SVirtualBalance{.CurrencyCode = currencyCode});
    }
    balance->Amount = amount;
    // Zero and negative times leave the old one in place, which is how -1 comes to mean "keep".
    if (timeToRechargeInSec > 0) {
        balance->TimeToNextInSec = timeToRechargeInSec;
    }
}

void OnlineServices::ModifyVirtualCurrencyTemporarily(const QString& currencyCode, int amount,
                                                      int newRechargeTime) {
    const SVirtualBalance* balance = FindBalance(currencyCode);
    // A currency without a balance gets one only from a positive amount; a deduction from it is
    // ignored.
    if (balance || amount > 0) {
        // Calculated as double so that a deduction larger than the balance stays negative until it
        // is saturated: 3 - 5 gives -2, where unsigned arithmetic would give 4294967294.
        const double current = balance ? balance->Amount : 0;
        SetVirtualCurrencyBalance(currencyCode, SaturateToInt<quint32>(current + amount), newRechargeTime);
    }
}

// Only the amounts are cleared; the recharge times stay.
void OnlineServices::ZeroAllVirtualCurrencyBalances() {
    for (SVirtualBalance& balance : m_VirtualCurrencyBalances) {
        balance.Amount = 0;
    }
    QuickSaveVirtualCurrency();
}

void OnlineServices::QuickSaveVirtualCurrency() {
    // The store holds signed integers, so an amount above 2147483647 has to be saturated.
    KeyValueStore::SetInt(BalanceKey(), SaturateToInt(GetVirtualCurrencyAmount()));
    KeyValueStore::SetInt(RechargeKey(), TruncateToInt(GetVirtualCurrencyTimeToNextRechargeInSec()));
    KeyValueStore::Flush();
}

void OnlineServices::QuickLoadVirtualCurrency() {
    // A negative stored amount is raised to 0 before it becomes unsigned.
    SetVirtualCurrencyBalance(ENERGY_CELLS, std::max(KeyValueStore::GetInt(BalanceKey()), 0),
                              KeyValueStore::GetInt(RechargeKey()));
}

void OnlineServices::CallCloudScript(const QString& functionName,
                                     OnlineServicesGenericCallback resultCallback, bool changesInventory,
                                     const Json& parameters) {
    // While a store transaction is open, the whole call is put off until after the commit. It then
    // starts again from the top, so the login is checked at that time and not now, and the
    // callback hears nothing until then.
    if (StoreTransaction::IsOpen()) {
        StoreTransaction::AfterCommit(
            [=] { CallCloudScript(functionName, resultCallback, changesInventory, parameters); });
        return;
    }
    if (!CheckLoggedIn()) {
        Answer(resultCallback, ResultCode::ConnectionError, NoConnectionText());
        return;
    }
    LogCloudScriptCall(functionName, parameters);
    const auto onResult = [=](const FunctionResult& result) {
        // The refresh is requested for any answer, also when the script reports a failure, and
        // before the callback runs.
        if (changesInventory) {
            Instance->UpdatePlayerInventory();
        }
        AnswerCloudScript(functionName, resultCallback, result);
    };
    RunServerFunction(functionName, parameters, onResult, [resultCallback](const BackendError& error) {
        AnswerCloudScriptError(resultCallback, error);
    });
}

void OnlineServices::GrantThroughCloudScript(const QString& functionName,
                                             OnlineServicesGenericCallback resultCallback,
                                             const Json& parameters) {
    // Only an instance is needed, not a login, since UnansweredRequests holds the request until it
    // can be sent.
    if (!Instance) {
        Answer(resultCallback, ResultCode::ConnectionError, NoConnectionText());
        return;
    }
    LogCloudScriptCall(functionName, parameters);
    const UnansweredRequests::Handlers handlers = GrantHandlers(functionName, resultCallback, parameters);
    Instance->m_UnansweredRequests->Grant(functionName, parameters, handlers.onResult, handlers.onError);
}

void OnlineServices::ListenToGrants(const QString& functionName, const GrantListener& listener) {
    // One listener for each function: a second registration replaces the first.
    m_GrantListeners.insert(functionName, listener);
}

UnansweredRequests::Handlers OnlineServices::GrantHandlers(
    const QString& functionName, const OnlineServicesGenericCallback& resultCallback,
    const Json& parameters) {
    // The listener is looked up when the answer comes, not when the request is made, so one
    // registered in between still hears it. The request's own callback runs first.
    const OnlineServicesGenericCallback heard = [=](ResultCode code, const QString& message) {
        Answer(resultCallback, code, message);
        Answer(m_GrantListeners.value(functionName), parameters, code, message);
    };
    return {.onResult =
                [=](const FunctionResult& result) {
                    AnswerCloudScript(functionName, heard, result);
                    // True even when the script reported a failure, which the callback and the
                    // listener learn from the result code.
                    return true;
                },
            .onError = [=](const BackendError& error) { AnswerCloudScriptError(heard, error); }};
}

void OnlineServices::LogCloudScriptCall(const QString& functionName, const Json& parameters) {
    Log("Calling cloud script " + functionName +
        (parameters.is_null() ? QString() : " with parameters: " + JsonText(parameters)));
}

void OnlineServices::AnswerCloudScript(const QString& functionName,
                                       const OnlineServicesGenericCallback& resultCallback,
                                       const FunctionResult& result) {
    // A plain true, or an object whose success is true, counts as success, even if an error came
    // with it. For example, {"success": false, "reason": "X"} answers CS_False with "X", while a
    // bare number leaves the outcome empty and answers CS_False with the script's error text.
    const Outcome outcome = ReadOutcome(result.value);
    const QString scriptError = result.error ? result.error->message : QString();
    Log("Cloud script execution finished - Result Error: " +
        (result.error ? scriptError + ": " + result.error->stackTrace : QString("No Error")));
    // Without a value, the script's error alone decides.
    const bool succeeded =
        result.value.is_null() ? !result.error : result.value == true || outcome.success == true;
    if (succeeded) {
        Log("Cloud script '" + functionName + "' returned 'success' (or returned nothing)");
        Answer(resultCallback, ResultCode::NoError, QString());
    } else {
        Log("Cloud script '" + functionName + "' did not return 'success'");
        Answer(resultCallback, ResultCode::CS_False, outcome.reason.isEmpty() ? scriptError : outcome.reason);
    }
}

void OnlineServices::AnswerCloudScriptError(const OnlineServicesGenericCallback& resultCallback,
                                            const BackendError& error) {
    // The details go to the log only; the callback gets a fixed text.
    Log("Cloud script execution finished with an ERROR: " + error.Report());
    Answer(resultCallback, ResultCode::ConnectionError, "Could not connect to game server");
}

void OnlineServices::SpendEnergyCells(const QString& functionName, OnlineServicesSpendCallback resultCallback,
                                      int amount) {
    Log("Attempting to spend Energy Cells. Function " + functionName);
    // On the tutorial planet a boost is free and needs no connection: it succeeds below without a
    // request and without touching the balance.
    const bool isTutorialBoost = functionName == "BoostBuilding" && IsOnBoostTutorialPlanet();
    if (!isTutorialBoost && !CheckLoggedIn()) {
        Answer(resultCallback, ResultCode::ConnectionError, NoConnectionText());
        return;
    }
    // A free spend still needs the login checked above, unless it is the tutorial boost.
    // SERVER_PRICE is -1, so it passes this test and is sent as the amount.
    if (isTutorialBoost || amount == 0) {
        Answer(resultCallback, ResultCode::NoError, QString());
        return;
    }

    // Only a spend that took its cells and gave its goods stands. Cancelling one that took nothing costs
    // nothing, so an answer that cannot be read is cancelled too.
    const auto onResult = [=](const FunctionResult& result) {
        const Outcome outcome = ReadOutcome(result.value);
        // success is optional and so has three states. An answer without it, or one that reports
        // success without a new balance, matches neither this branch nor the next and ends as an
        // invalid result.
        if (outcome.success == true && outcome.newBalance) {
            // Set before the callback runs, so that the code giving the goods sees the balance
            // after the spend. The -1 keeps the recharge time.
            SetVirtualCurrencyBalance(ENERGY_CELLS, *outcome.newBalance, -1);
            // A missing callback counts as goods not given, since nobody could have handed them
            // out.
            const bool given = resultCallback && resultCallback(ResultCode::NoError, QString());
            if (!given) {
                Log("The goods of " + functionName + " could not be given; its cells go back");
            }
            return given;
        }
        if (outcome.success == false) {
            Answer(resultCallback, ResultCode::VC_InsufficientFunds,
                   Localization::Get("@G_VirtualCurrency_NotEnough"));
            // The server refused and took no cells, so there is nothing to cancel.
            return true;
        }
        LogError("Could not spend energy cells. Got invalid function result from game server. Function: " +
                 functionName + " needs to return something.");
        Answer(resultCallback, ResultCode::ConnectionError, Localization::Get("@G_ServerError"));
        return false;
    };
    Instance->m_UnansweredRequests->Spend(
        functionName, {{"Amount", amount}}, onResult, [resultCallback](const BackendError&) {
            Answer(resultCallback, ResultCode::ConnectionError, NoConnectionText());
        });
}

void OnlineServices::WatchedAdForEnergyCells() {
    ReportWatchedAd("WatchedAdForEnergyCells", {{"isDoubleUp", false}});
}

void OnlineServices::WatchedShopAdForEnergyCells() {
    ReportWatchedAd("WatchedShopAdForEnergyCells", {});
}

void OnlineServices::ReportWatchedAd(const QString& functionName, const Json& parameters) {
    // Unlike GrantThroughCloudScript, this needs a login at the time of the call; without one the
    // ad is not reported.
    if (!CheckLoggedIn()) {
        return;
    }
    const auto onResult = [](const FunctionResult& result) {
        // Only a plain true counts here; an object with a success field is logged as a denial.
        if (result.value != true) {
            LogError("Couldn't award energy cells for ad watching. Server denied request.");
        }
    };
    Instance->m_UnansweredRequests->Grant(functionName, parameters, onResult, [](const BackendError& error) {
        if (GameWorldScreen::Instance) {
            GameWorldScreen::Instance->m_CurrentlyAnimating = false;
        }
        LogError("Could not award energy cells for ad watching. Server Error: " + error.message);
    });
}
