#pragma once

#include <QMap>
#include <optional>
#include <vector>

#include "backend/BackendJson.h"
#include "backend/SectorRewards.h"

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
        QString ceiling;  ///< the rate at which it may be bought, when it is free to earn by play

        bool IsBundle() const { return !bundleItems.isEmpty() || bundleCells > 0; }
        bool IsContainer() const { return lootDraws > 0; }
    };

    struct DailyReward {
        QString reward;
        int amount = 0;
    };

    /// How often something that the service cannot see happen may pay: once every `every` seconds, with up
    /// to `burst` at once after a pause (a game that was offline sends what it earned together).
    struct Ceiling {
        int every = 0;
        int burst = 1;
    };

    struct AdvertReward {
        int cells = 0;
        QString ceiling;
    };

    /// What one rewarded event of a kind (a planet's mission, a sector's completion) may pay at most, by
    /// item id or CURRENCY. The game names the event, and each event pays each of these once, and no more
    /// than the sector records give that planet or sector.
    struct GrantSource {
        enum class EEvent { Planet, Sector };

        QString ceiling;
        Amounts most;
        EEvent event = EEvent::Planet;
    };

    /// Each level pays once, in order, at the pace at which the quickest honest play gains experience: a
    /// level costs the experience from the start of the level before it to its own start.
    struct LevelUps {
        int highestLevel = 1;
        int experiencePerHour = 1;
        int experienceAtOnce = 1;

        /// The experience at which `level` begins: 50 L (L - 1).
        static qint64 StartOf(int level) { return qint64{50} * level * (level - 1); }
    };

    /// Throws a BackendRefusal that names the faulty field.
    static Economy Parse(const QByteArray& text);
    /// Reads `file` and the sector files of the game's content beside it (`SpaceMap/`). Throws a
    /// BackendRefusal that names the file and the faulty field.
    static Economy Read(const QString& file);

    const Item* FindItem(const QString& id) const;
    /// The item that the game means by a reward's name, which is an item id or an alias.
    const Item* FindReward(const QString& name) const;

    QString title;
    int startingCells = 0;
    Amounts startingItems;
    int rechargeSeconds = 0;
    int rechargeCap = 0;
    Amounts fixedPrices;                        ///< by server function
    QMap<QString, AdvertReward> advertRewards;  ///< by server function
    QMap<QString, Ceiling> ceilings;
    QMap<QString, GrantSource> grantSources;  ///< by the source name that the game sends
    QString unnamedGrantSource;               ///< the source of a grant that names none
    QString refundCeiling;
    LevelUps levelUps;
    QString levelUpItem;
    QMap<QString, QString> rewardAliases;
    std::vector<Item> items;
    std::vector<DailyReward> dailyRewards;
    /// Filled by Read; then every planet's mission and sector's completion is checked against it, and
    /// otherwise bounded by `grantSources` alone.
    std::optional<SectorRewards> sectors;
};
