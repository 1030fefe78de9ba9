#include "backend/ServerFunctions.h"

#include "backend/AccountOperations.h"
#include "backend/GrantLedger.h"
#include "backend/Holdings.h"
#include "backend/PlayerDataOperations.h"

namespace {

constexpr const char* PUNCH_CARD_KEY = "daily_punchcard";
/// The levels that the game has reported, "lowest-highest".
constexpr const char* LEVELS_KEY = "levels_claimed";
/// The allowance of experience from which level-ups are paid.
const QString EXPERIENCE_BUCKET = "experience";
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

/// What a grant answers when the service pays nothing for now; the game keeps the reward and asks again.
BackendJson HeldBack(const QString& reason) {
    return {{"success", false}, {"reason", reason.toStdString()}};
}

BackendJson Paid(qint64 count) {
    return {{"success", true}, {"granted", count}};
}

/// Each level pays once, in order, and no faster than honest play gains the experience that it takes. A level
/// is reached only through the levels below it, so a claim stands for them too: a device whose save is ahead
/// of what its account was paid (another device's account that it signed in to) is paid the levels between
/// with its next level-up, at the same pace. The highest level claimed so far is kept, so that a level which
/// the pace held back is paid with a later level-up.
BackendJson GrantLevelUpBoxes(BackendCall& call, const RequestFields& parameters) {
    const Economy::LevelUps& levels = call.economy.levelUps;
    const int newLevel = static_cast<int>(parameters.Integer("NewLevel", 2, levels.highestLevel));
    parameters.Integer("Count", 1, newLevel - 1);
    int highest = newLevel;
    if (const auto claimed = PlayerDataOperations::ProtectedValue(call, LEVELS_KEY)) {
        highest = std::max(highest, claimed->section('-', 1, 1).toInt());
    }
    PlayerDataOperations::SetProtectedValue(call, LEVELS_KEY, QString("2-%1").arg(highest));

    // The allowance is kept in seconds of the quickest honest play.
    const auto secondsOf = [&](qint64 experience) {
        return (experience * 3600 + levels.experiencePerHour - 1) / levels.experiencePerHour;
    };
    int boxes = 0;
    for (int level = ServerFunctions::PaidLevel(call) + 1; level <= highest; ++level) {
        const QString event = QString("level:%1").arg(level);
        if (GrantLedger::WasPaid(call, event)) {
            continue;
        }
        const qint64 step = Economy::LevelUps::StartOf(level) - Economy::LevelUps::StartOf(level - 1);
        if (!GrantLedger::TakeShare(call, EXPERIENCE_BUCKET, secondsOf(step),
                                    secondsOf(levels.experienceAtOnce))) {
            break;
        }
        GrantLedger::MarkPaid(call, event);
        ++boxes;
    }
    GrantReward(call, call.economy.levelUpItem, boxes);
    return Paid(boxes);
}

/// What the event may pay by the sector records: a sector's completion names its sector's index, a planet's
/// mission "index:planet id". Nothing for an event that its sector does not hold. A generated sector's
/// planets are all objects of one template, which the first of them that was paid fixes.
std::optional<Economy::Amounts> RecordedFor(BackendCall& call, const Economy::GrantSource& source,
                                            const QString& event) {
    if (!call.economy.sectors) {
        return source.most;
    }
    const SectorRewards& sectors = *call.economy.sectors;
    bool isIndex = false;
    const int index = event.section(':', 0, 0).toInt(&isIndex);
    // Written as the game writes it, so that one planet or sector is never two events ("3" and "03").
    if (!isIndex || index < 0 || QString::number(index) != event.section(':', 0, 0)) {
        return std::nullopt;
    }
    if (source.event == Economy::GrantSource::EEvent::Sector) {
        return event.contains(':') ? std::nullopt : std::optional(sectors.OfSector(index));
    }
    const QString planet = event.section(':', 1);
    const std::optional<Economy::Amounts> most = sectors.OfPlanet(index, planet);
    const int layout = sectors.TemplateOf(index, planet);
    if (!most || layout < 0) {
        return most;
    }
    const QString prefix = QString("layout:%1:").arg(index);
    const auto fixed = call.store.FirstRow("SELECT event FROM paid_events WHERE account = ? AND event LIKE ?",
                                           {call.account, prefix + '%'});
    if (!fixed) {
        GrantLedger::MarkPaid(call, prefix + QString::number(layout));
    } else if (fixed->first().toString() != prefix + QString::number(layout)) {
        return std::nullopt;
    }
    return most;
}

/// A grant that names no event (one that a game kept from before it named them) pays at most what the most
/// generous planet or completion of the sector that it names may pay.
std::optional<Economy::Amounts> RecordedForSector(BackendCall& call, const Economy::GrantSource& source,
                                                  int sectorIndex) {
    if (!call.economy.sectors) {
        return source.most;
    }
    const SectorRewards& sectors = *call.economy.sectors;
    return source.event == Economy::GrantSource::EEvent::Sector ? sectors.OfSector(sectorIndex)
                                                                : sectors.MostOfAnyPlanet(sectorIndex);
}

/// A mission's or a sector's reward: the game names its source and the event, and the service pays what
/// the source's table and the sector records allow, once for each event and kind. An event pays at most two
/// kinds, as a planet's mission and a sector's completion do, and the source's ceiling holds back events,
/// not kinds. A claim of what the records do not hold is answered as paid with nothing, so that the game
/// does not send it again.
BackendJson GrantForEvent(BackendCall& call, const RequestFields& parameters, const QString& itemId,
                          qint64 asked) {
    constexpr int MOST_KINDS_OF_EVENT = 2;
    // A reward that the game kept from before it named its source and event names neither.
    const QString named = parameters.Has("Info") ? parameters.Text("Info", 0) : QString();
    const QString sourceName = named.isEmpty() ? call.economy.unnamedGrantSource : named;
    const auto source = call.economy.grantSources.constFind(sourceName);
    if (source == call.economy.grantSources.cend() || !source->most.contains(itemId)) {
        return HeldBack(QString("%1 pays no %2").arg(sourceName, itemId));
    }
    const QString eventName = parameters.Has("Event") ? parameters.Text("Event", 0) : QString();
    const std::optional<Economy::Amounts> recorded =
        eventName.isEmpty()
            ? RecordedForSector(call, *source,
                                parameters.Has("SectorIndex") ? static_cast<int>(parameters.Integer(
                                                                    "SectorIndex", 0, Economy::MAX_AMOUNT))
                                                              : 0)
            : RecordedFor(call, *source, eventName);
    if (!recorded || !recorded->contains(itemId)) {
        return {{"success", true},
                {"granted", 0},
                {"reason", QString("%1 %2 pays no %3").arg(sourceName, eventName, itemId).toStdString()}};
    }
    const QString event =
        eventName.isEmpty() ? QString() : QString("%1:%2:%3").arg(sourceName, eventName, itemId);
    if (!event.isEmpty() && GrantLedger::WasPaid(call, event)) {
        return Paid(0);
    }
    // The kinds that the event has paid so far, each marked by its place.
    int kind = 0;
    while (!event.isEmpty() && kind < MOST_KINDS_OF_EVENT &&
           GrantLedger::WasPaid(call, QString("event%1:%2:%3").arg(kind).arg(sourceName, eventName))) {
        ++kind;
    }
    if (kind == MOST_KINDS_OF_EVENT) {
        return Paid(0);
    }
    if (kind == 0 && !GrantLedger::TakeAllowance(call, source->ceiling, source->ceiling)) {
        return HeldBack("Rewards of this kind arrive faster than play earns them; try again later");
    }
    if (!event.isEmpty()) {
        GrantLedger::MarkPaid(call, event);
        GrantLedger::MarkPaid(call, QString("event%1:%2:%3").arg(kind).arg(sourceName, eventName));
    }
    const qint64 count = std::min<qint64>({asked, source->most.value(itemId), recorded->value(itemId)});
    if (itemId == Economy::CURRENCY) {
        Holdings(call).Credit(count);
    } else if (count > 0) {
        Holdings(call).Grant({{itemId, static_cast<int>(count)}});
    }
    return Paid(count);
}

BackendJson GrantCells(BackendCall& call, const RequestFields& parameters) {
    return GrantForEvent(call, parameters, Economy::CURRENCY, ReadAmount(parameters, "Amount"));
}

BackendJson GrantItems(BackendCall& call, const RequestFields& parameters) {
    const QString reward = parameters.Text("ItemType");
    const Economy::Item* item = call.economy.FindReward(reward);
    if (!item || item->IsBundle()) {
        throw BackendRefusal(EBackendError::NotFound, "No such reward: " + reward);
    }
    return GrantForEvent(call, parameters, item->id, ReadAmount(parameters, "Amount"));
}

BackendJson PayForAdvert(BackendCall& call, const Economy::AdvertReward& reward) {
    if (!GrantLedger::TakeAllowance(call, reward.ceiling, reward.ceiling)) {
        return false;
    }
    Holdings(call).Credit(reward.cells);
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

/// Pays what a developer or a test asks for: {"Amount"} cells, or of the reward "ItemType".
BackendJson GrantAnything(BackendCall& call, const RequestFields& parameters) {
    const int amount = ReadAmount(parameters, "Amount");
    if (parameters.Has("ItemType")) {
        GrantReward(call, parameters.Text("ItemType"), amount);
    } else {
        Holdings(call).Credit(amount);
    }
    return true;
}

enum class EAudience { Players, Developers };

struct Function {
    const char* name;
    BackendJson (*run)(BackendCall&, const RequestFields&);
    EAudience audience = EAudience::Players;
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
    {"DEBUG_FullReset", ResetAccount, EAudience::Developers},
    {"DEBUG_Grant", GrantAnything, EAudience::Developers},
};

BackendJson Evaluate(BackendCall& call, const QString& name, const RequestFields& parameters) {
    if (call.economy.fixedPrices.contains(name)) {
        parameters.Integer("Amount", SERVICE_PRICE, SERVICE_PRICE);
        return Spend(call, call.economy.fixedPrices[name]);
    }
    if (call.economy.advertRewards.contains(name)) {
        return PayForAdvert(call, call.economy.advertRewards[name]);
    }
    for (const Function& function : FUNCTIONS) {
        if (name != function.name) {
            continue;
        }
        if (function.audience == EAudience::Developers && !call.options.developerFunctions) {
            throw BackendRefusal(EBackendError::NotFound,
                                 name + " is a developer function, and the service was started without them");
        }
        return function.run(call, parameters);
    }
    throw BackendRefusal(EBackendError::NotFound, "No such server function: " + name);
}

}  // namespace

int ServerFunctions::PaidLevel(BackendCall& call) {
    // Levels are paid from the lowest up, one each, from level 2.
    return 1 + call.store
                   .FirstRow("SELECT count(*) FROM paid_events WHERE account = ? AND event LIKE 'level:%'",
                             {call.account})
                   .value()
                   .first()
                   .toInt();
}

int ServerFunctions::PaidPlanets(BackendCall& call) {
    return call.store
        .FirstRow(
            "SELECT count(*) FROM paid_events WHERE account = ? AND event LIKE 'event0:PlanetMission:%'",
            {call.account})
        .value()
        .first()
        .toInt();
}

BackendJson ServerFunctions::Run(BackendCall& call) {
    return {{"value", Evaluate(call, call.fields.Text("function"), call.fields.Object("parameters"))}};
}
