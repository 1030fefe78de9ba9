#include "backend/ServerFunctions.h"

#include "backend/AccountOperations.h"
#include "backend/Holdings.h"
#include "backend/PlayerDataOperations.h"

namespace {

constexpr const char* PUNCH_CARD_KEY = "daily_punchcard";
/// The amount with which the game leaves the price to the service.
constexpr int SERVICE_PRICE = -1;

int ReadAmount(const RequestFields& parameters, const char* name) {
    return static_cast<int>(parameters.Integer(name, 0, Economy::MAX_AMOUNT));
}

void GrantReward(BackendCall& call, const QString& reward, int count) {
    const Economy::Item* item = call.economy.FindReward(reward);
    if (!item || item->IsBundle()) {
        throw BackendRefusal(EBackendError::NotFound, "No such reward: " + reward);
    }
    if (count > 0) {
        Holdings(call).Grant({{item->id, count}});
    }
}

BackendJson Spend(BackendCall& call, int cells) {
    Holdings holdings(call);
    const bool paid = holdings.Debit(cells);
    if (paid) {
        call.spentCells += cells;
    }
    return {{"success", paid}, {"newBalance", holdings.Balance()}};
}

BackendJson SpendAmount(BackendCall& call, const RequestFields& parameters) {
    return Spend(call, ReadAmount(parameters, "Amount"));
}

BackendJson UseItem(BackendCall& call, const RequestFields& parameters) {
    Holdings holdings(call);
    const auto stack = holdings.FindByInstance(parameters.Text("ItemInstanceID"));
    const Economy::Item* item = stack ? call.economy.FindItem(stack->itemId) : nullptr;
    if (!item || item->IsContainer()) {
        return false;
    }
    holdings.TakeOne(*stack);
    holdings.Credit(item->cellsWhenUsed);
    // The game applies what other items do when it hears the answer; cells are applied here.
    if (item->cellsWhenUsed == 0) {
        call.spentItem = item->id;
    }
    return true;
}

BackendJson StampCard(BackendCall& call, const RequestFields&) {
    const QDate today = call.now.date();
    int stamps = 0;
    if (const auto stored = PlayerDataOperations::ProtectedValue(call, PUNCH_CARD_KEY)) {
        const BackendJson card = RequestFields::Parse(stored->toUtf8());
        const RequestFields fields(card);
        const QDate last = QDateTime::fromString(fields.Text("lastStampTimestamp"), Qt::ISODate).date();
        if (last >= today) {
            return {{"success", false}, {"reason", "The card was already stamped today"}};
        }
        if (last.year() == today.year() && last.month() == today.month()) {
            stamps = static_cast<int>(fields.Integer("stampCount", 0, Economy::DAILY_REWARD_DAYS - 1));
        }
    }

    const Economy::DailyReward& day = call.economy.dailyRewards.at(stamps);
    GrantReward(call, day.reward, day.amount);
    const BackendJson card = {{"stampCount", stamps + 1},
                              {"lastStampTimestamp", call.now.toString(Qt::ISODate).toStdString()}};
    PlayerDataOperations::SetProtectedValue(call, PUNCH_CARD_KEY, QString::fromUtf8(ToBytes(card)));
    return {{"success", true}};
}

BackendJson GrantLevelUpBoxes(BackendCall& call, const RequestFields& parameters) {
    GrantReward(call, call.economy.levelUpItem, ReadAmount(parameters, "Count"));
    return true;
}

BackendJson GrantCells(BackendCall& call, const RequestFields& parameters) {
    Holdings(call).Credit(ReadAmount(parameters, "Amount"));
    return true;
}

BackendJson GrantItems(BackendCall& call, const RequestFields& parameters) {
    GrantReward(call, parameters.Text("ItemType"), ReadAmount(parameters, "Amount"));
    return true;
}

/// A player id is public and proves nothing, so nothing moves from the account that was left.
BackendJson NoteMerge(BackendCall&, const RequestFields&) {
    return true;
}

BackendJson ResetAccount(BackendCall& call, const RequestFields&) {
    AccountOperations::Reset(call);
    return true;
}

struct Function {
    const char* name;
    BackendJson (*run)(BackendCall&, const RequestFields&);
};

/// The functions with a fixed price and those that pay for an advert are listed in the economy file.
constexpr Function FUNCTIONS[] = {
    {"PurchaseShip", SpendAmount},
    {"CompleteResearch", SpendAmount},
    {"ActivateArtifact", SpendAmount},
    {"TradePortSpend", SpendAmount},
    {"UseInventoryItem", UseItem},
    {"AddPunchCardStamp", StampCard},
    {"OnPlayerLevelUp", GrantLevelUpBoxes},
    {"EnergyCellGainOnPlanetComplete", GrantCells},
    {"ItemGainOnPlanetComplete", GrantItems},
    {"PlayerMergedToRecoverableAccount", NoteMerge},
    {"DEBUG_FullReset", ResetAccount},
};

BackendJson Evaluate(BackendCall& call, const QString& name, const RequestFields& parameters) {
    if (call.economy.fixedPrices.contains(name)) {
        parameters.Integer("Amount", SERVICE_PRICE, SERVICE_PRICE);
        return Spend(call, call.economy.fixedPrices[name]);
    }
    if (call.economy.advertRewards.contains(name)) {
        Holdings(call).Credit(call.economy.advertRewards[name]);
        return true;
    }
    for (const Function& function : FUNCTIONS) {
        if (name == function.name) {
            return function.run(call, parameters);
        }
    }
    throw BackendRefusal(EBackendError::NotFound, "No such server function: " + name);
}

}  // namespace

BackendJson ServerFunctions::Run(BackendCall& call) {
    return {{"value", Evaluate(call, call.fields.Text("function"), call.fields.Object("parameters"))}};
}
