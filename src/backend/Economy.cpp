/*
 * Builds the game's economy from a JSON document and refuses it when its parts do not fit
 * together. Parse reads the fields into an Economy first and checks the names that refer to one
 * another afterwards, so the order of entries in the document does not matter. Read adds what
 * needs the file system: the document itself and the sector rewards from the directory beside it.
 * Errors leave as BackendRefusal, with the field or file at fault in the message.
 */
#include "backend/Economy.h"

#include <QDir>
#include <QFile>

#include "backend/BackendRefusal.h"

namespace {

// Passes MAX_AMOUNT as the upper bound for each figure read here, so the result is meant to fit an
// int; the caller chooses only the lower bound.
int ReadAmount(const RequestFields& fields, const char* name, int minimum) {
    return static_cast<int>(fields.Integer(name, minimum, Economy::MAX_AMOUNT));
}

int ReadOptionalAmount(const RequestFields& fields, const char* name) {
    return fields.Has(name) ? ReadAmount(fields, name, 0) : 0;
}

// Turns an object such as {"a": 2} into a map from name to amount. The minimum is 1, so an entry
// that is not wanted has to be left out rather than set to 0.
Economy::Amounts ReadAmounts(const RequestFields& fields) {
    Economy::Amounts amounts;
    for (const std::string& name : fields.Names()) {
        amounts.insert(QString::fromStdString(name), ReadAmount(fields, name.c_str(), 1));
    }
    return amounts;
}

Economy::Item ReadItem(const RequestFields& fields) {
    Economy::Item item;
    item.id = fields.Text("Id");
    item.tags = fields.TextList("Tags");
    // Without a Price the member keeps its default, unlike the optional amounts below, which
    // become 0 when they are absent.
    if (fields.Has("Price")) {
        item.price = ReadAmount(fields, "Price", 0);
    }
    item.cellsWhenUsed = ReadOptionalAmount(fields, "CellsWhenUsed");
    item.bundleItems = ReadAmounts(fields.Object("BundleItems"));
    item.bundleCells = ReadOptionalAmount(fields, "BundleCells");
    item.lootWeights = ReadAmounts(fields.Object("LootWeights"));
    // LootDraws is read only when there are weights to draw from, and is then required and at
    // least 1; an item without weights gets 0 whatever the document says.
    item.lootDraws = item.lootWeights.isEmpty() ? 0 : ReadAmount(fields, "LootDraws", 1);
    if (fields.Has("Ceiling")) {
        item.ceiling = fields.Text("Ceiling");
    }
    return item;
}

// Refuses both an unknown id, which arrives as a null pointer, and a bundle, so after it returns
// the caller may dereference the item.
void RequireGrantable(const Economy::Item* item, const QString& name, const QString& field) {
    if (!item || item->IsBundle()) {
        throw BackendRefusal(EBackendError::Malformed,
                             QString("%1: '%2' is no item that can be held").arg(field, name));
    }
}

/// Each ceiling says where its figures come from, so that it can be kept true when the game changes.
Economy::Ceiling ReadCeiling(const RequestFields& fields) {
    // Read only so that the document has to carry the text; the value itself is not kept.
    fields.Text("Why", 1, 1000);
    return {ReadAmount(fields, "Every", 1), ReadAmount(fields, "Burst", 1)};
}

void RequireCeiling(const Economy& economy, const QString& name, const QString& field) {
    if (!economy.ceilings.contains(name)) {
        throw BackendRefusal(EBackendError::Malformed,
                             QString("%1: no ceiling is named '%2'").arg(field, name));
    }
}

// Runs after everything is parsed, since rewards, grant sources, refunds and items name their
// ceilings as plain strings. A misspelt name is thus refused when the economy is loaded and not
// when a player first claims something.
void CheckCeilings(const Economy& economy) {
    for (const auto& [function, reward] : economy.advertRewards.asKeyValueRange()) {
        RequireCeiling(economy, reward.ceiling, "AdvertRewards." + function);
    }
    for (const auto& [name, source] : economy.grantSources.asKeyValueRange()) {
        RequireCeiling(economy, source.ceiling, "Grants." + name);
        for (const QString& id : source.most.keys()) {
            // The currency may stand among a source's amounts without being an item, so it skips
            // the lookup that would refuse it.
            if (id != Economy::CURRENCY) {
                RequireGrantable(economy.FindItem(id), id, "Grants." + name);
            }
        }
    }
    if (!economy.grantSources.contains(economy.unnamedGrantSource)) {
        throw BackendRefusal(EBackendError::Malformed, "UnnamedGrantSource: no such source in Grants");
    }
    RequireCeiling(economy, economy.refundCeiling, "RefundCeiling");
    for (const Economy::Item& item : economy.items) {
        if (!item.ceiling.isEmpty()) {
            RequireCeiling(economy, item.ceiling, item.id);
        }
    }
}

// Looks up each id that the document mentions in the finished item list. Level-up and starting
// items must be ids themselves, while daily rewards may also use an alias.
void CheckReferences(const Economy& economy) {
    const auto requireItems = [&](const QStringList& ids, const QString& field) {
        for (const QString& id : ids) {
            RequireGrantable(economy.FindItem(id), id, field);
        }
    };
    requireItems(economy.startingItems.keys(), "StartingItems");
    requireItems({economy.levelUpItem}, "LevelUpItem");
    // The target of an alias has to be an item's id, because FindReward follows one alias and no
    // chain of them.
    requireItems(economy.rewardAliases.values(), "RewardAliases");
    for (const Economy::Item& item : economy.items) {
        // The contents of bundles and loot go through the same check, so a bundle can hold no
        // other bundle and handing one out need not recurse.
        requireItems(item.bundleItems.keys() + item.lootWeights.keys(), item.id);
    }
    for (const Economy::DailyReward& day : economy.dailyRewards) {
        RequireGrantable(economy.FindReward(day.reward), day.reward, "DailyRewards");
    }
    if (economy.dailyRewards.empty()) {
        throw BackendRefusal(EBackendError::Malformed, "DailyRewards: at least one day is needed");
    }
}

}  // namespace

// Fills everything except sectors, which only Read sets; an Economy parsed from text alone has
// them at their default.
Economy Economy::Parse(const QByteArray& text) {
    const BackendJson document = RequestFields::Parse(text);
    const RequestFields fields(document);

    Economy economy;
    economy.title = fields.Text("Title");
    economy.startingCells = ReadAmount(fields, "StartingCells", 0);
    economy.startingItems = ReadAmounts(fields.Object("StartingItems"));
    economy.rechargeSeconds = ReadAmount(fields, "RechargeSeconds", 1);
    economy.rechargeCap = ReadAmount(fields, "RechargeCap", 0);
    economy.fixedPrices = ReadAmounts(fields.Object("FixedPrices"));
    const RequestFields ceilings = fields.Object("Ceilings");
    for (const std::string& name : ceilings.Names()) {
        economy.ceilings.insert(QString::fromStdString(name), ReadCeiling(ceilings.Object(name.c_str())));
    }
    const RequestFields adverts = fields.Object("AdvertRewards");
    for (const std::string& name : adverts.Names()) {
        const RequestFields advert = adverts.Object(name.c_str());
        economy.advertRewards.insert(QString::fromStdString(name),
                                     {ReadAmount(advert, "Cells", 1), advert.Text("Ceiling")});
    }
    const RequestFields grants = fields.Object("Grants");
    for (const std::string& name : grants.Names()) {
        const RequestFields source = grants.Object(name.c_str());
        source.Text("Why", 1, 1000);
        const QString event = source.Text("Event");
        // Other spellings are refused here, which is why the choice below can take whatever is not
        // Planet to mean Sector.
        if (event != "Planet" && event != "Sector") {
            throw BackendRefusal(EBackendError::Malformed,
                                 QString("Grants.%1.Event: 'Planet' or 'Sector'").arg(name.c_str()));
        }
        economy.grantSources.insert(
            QString::fromStdString(name),
            {source.Text("Ceiling"), ReadAmounts(source.Object("Most")),
             event == "Planet" ? GrantSource::EEvent::Planet : GrantSource::EEvent::Sector});
    }
    economy.unnamedGrantSource = fields.Text("UnnamedGrantSource");
    economy.refundCeiling = fields.Text("RefundCeiling");
    const RequestFields levelUps = fields.Object("LevelUps");
    levelUps.Text("Why", 1, 1000);
    economy.levelUps = {.highestLevel = ReadAmount(levelUps, "HighestLevel", 2),
                        .experiencePerHour = ReadAmount(levelUps, "ExperiencePerHour", 1),
                        .experienceAtOnce = ReadAmount(levelUps, "ExperienceAtOnce", 1)};
    economy.levelUpItem = fields.Text("LevelUpItem");

    const RequestFields aliases = fields.Object("RewardAliases");
    for (const std::string& name : aliases.Names()) {
        economy.rewardAliases.insert(QString::fromStdString(name), aliases.Text(name.c_str()));
    }
    for (const RequestFields& item : fields.ObjectList("Items")) {
        economy.items.push_back(ReadItem(item));
    }
    for (const RequestFields& day : fields.ObjectList("DailyRewards")) {
        economy.dailyRewards.push_back({day.Text("Reward"), ReadAmount(day, "Amount", 1)});
    }

    // Has to come before the resize below, which calls back() on the daily rewards:
    // CheckReferences refuses an empty list. With three days listed, the fourth and later ones
    // become copies of the third, and days listed beyond DAILY_REWARD_DAYS are cut off.
    CheckReferences(economy);
    CheckCeilings(economy);
    // The last listed day stands for the rest of the month, as the last stamp of the card does.
    economy.dailyRewards.resize(DAILY_REWARD_DAYS, DailyReward(economy.dailyRewards.back()));
    return economy;
}

Economy Economy::Read(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) {
        throw BackendRefusal(EBackendError::Malformed, file + ": " + source.errorString());
    }
    Economy economy;
    // Parse knows nothing of the file, so its refusal is thrown again with the same error code and
    // the path in front of the message.
    try {
        economy = Parse(source.readAll());
    } catch (const BackendRefusal& refusal) {
        throw BackendRefusal(refusal.Error(), file + ": " + refusal.what());
    }
    // Comes after Parse because the function passed in resolves reward names through the parsed
    // items and aliases. It captures the economy by reference and is meant for use during this
    // call.
    economy.sectors = SectorRewards::Read(QFileInfo(file).dir().filePath("SpaceMap"),
                                          [&economy](const QString& reward) -> QString {
                                              // Tested before the lookup, since the currency is no
                                              // item and RequireGrantable would refuse it. Other
                                              // names yield the id of the item found, so aliases
                                              // do not reach the sector rewards.
                                              if (reward == "VirtualCurrency") {
                                                  return CURRENCY;
                                              }
                                              const Item* item = economy.FindReward(reward);
                                              RequireGrantable(item, reward, "SpaceMap");
                                              return item->id;
                                          });
    return economy;
}

// Searches from the front, so the first of two items with the same id wins. The pointer leads into
// items and must not be kept beyond this Economy or a change to that list; null means that no item
// has the id.
const Economy::Item* Economy::FindItem(const QString& id) const {
    const auto item =
        std::find_if(items.begin(), items.end(), [&](const Item& entry) { return entry.id == id; });
    return item != items.end() ? &*item : nullptr;
}

// An alias takes precedence over an item of the same name; a name without an alias is looked up as
// an id.
const Economy::Item* Economy::FindReward(const QString& name) const {
    return FindItem(rewardAliases.value(name, name));
}
