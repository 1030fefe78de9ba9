#include "backend/Economy.h"

#include "backend/BackendRefusal.h"

namespace {

int ReadAmount(const RequestFields& fields, const char* name, int minimum) {
    return static_cast<int>(fields.Integer(name, minimum, Economy::MAX_AMOUNT));
}

int ReadOptionalAmount(const RequestFields& fields, const char* name) {
    return fields.Has(name) ? ReadAmount(fields, name, 0) : 0;
}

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
    if (fields.Has("Price")) {
        item.price = ReadAmount(fields, "Price", 0);
    }
    item.cellsWhenUsed = ReadOptionalAmount(fields, "CellsWhenUsed");
    item.bundleItems = ReadAmounts(fields.Object("BundleItems"));
    item.bundleCells = ReadOptionalAmount(fields, "BundleCells");
    item.lootWeights = ReadAmounts(fields.Object("LootWeights"));
    item.lootDraws = item.lootWeights.isEmpty() ? 0 : ReadAmount(fields, "LootDraws", 1);
    return item;
}

void RequireGrantable(const Economy::Item* item, const QString& name, const QString& field) {
    if (!item || item->IsBundle()) {
        throw BackendRefusal(EBackendError::Malformed,
                             QString("%1: '%2' is no item that can be held").arg(field, name));
    }
}

void CheckReferences(const Economy& economy) {
    const auto requireItems = [&](const QStringList& ids, const QString& field) {
        for (const QString& id : ids) {
            RequireGrantable(economy.FindItem(id), id, field);
        }
    };
    requireItems(economy.startingItems.keys(), "StartingItems");
    requireItems({economy.levelUpItem}, "LevelUpItem");
    requireItems(economy.rewardAliases.values(), "RewardAliases");
    for (const Economy::Item& item : economy.items) {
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
    economy.advertRewards = ReadAmounts(fields.Object("AdvertRewards"));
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

    CheckReferences(economy);
    // The last listed day stands for the rest of the month, as the last stamp of the card does.
    economy.dailyRewards.resize(DAILY_REWARD_DAYS, DailyReward(economy.dailyRewards.back()));
    return economy;
}

const Economy::Item* Economy::FindItem(const QString& id) const {
    const auto item =
        std::find_if(items.begin(), items.end(), [&](const Item& entry) { return entry.id == id; });
    return item != items.end() ? &*item : nullptr;
}

const Economy::Item* Economy::FindReward(const QString& name) const {
    return FindItem(rewardAliases.value(name, name));
}
