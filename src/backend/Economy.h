#pragma once

#include <QMap>
#include <optional>
#include <vector>

#include "backend/BackendJson.h"

/// What the service sells, grants and charges, read from content/data/economy.json.
struct Economy {
    static constexpr const char* CURRENCY = "EC";
    static constexpr int DAILY_REWARD_DAYS = 32;
    /// The most that one request may spend or grant.
    static constexpr int MAX_AMOUNT = 1'000'000;

    using Amounts = QMap<QString, int>;

    struct Item {
        QString id;
        QStringList tags;
        std::optional<int> price;
        int cellsWhenUsed = 0;
        Amounts bundleItems;  ///< a bundle is unpacked when it is bought
        int bundleCells = 0;
        Amounts lootWeights;  ///< a container is opened later, and draws from these
        int lootDraws = 0;

        bool IsBundle() const { return !bundleItems.isEmpty() || bundleCells > 0; }
        bool IsContainer() const { return lootDraws > 0; }
    };

    struct DailyReward {
        QString reward;
        int amount = 0;
    };

    /// Throws a BackendRefusal that names the faulty field.
    static Economy Parse(const QByteArray& text);

    const Item* FindItem(const QString& id) const;
    /// The item that the game means by a reward's name, which is an item id or an alias.
    const Item* FindReward(const QString& name) const;

    QString title;
    int startingCells = 0;
    Amounts startingItems;
    int rechargeSeconds = 0;
    int rechargeCap = 0;
    Amounts fixedPrices;    ///< by server function
    Amounts advertRewards;  ///< by server function
    QString levelUpItem;
    QMap<QString, QString> rewardAliases;
    std::vector<Item> items;
    std::vector<DailyReward> dailyRewards;
};
