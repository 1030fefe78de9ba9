#pragma once

#include <QList>
#include <QString>

#include "foundation/types/ItemTypes.h"
#include "platform/text/Json.h"

// The plain records of OnlineServices, which offers each of them under its own name too.

struct SVirtualBalance {
    QString CurrencyCode;
    quint32 Amount = 0;
    /// Seconds until the backend adds the next recharge; 0 or less when none is pending.
    double TimeToNextInSec = 0;
};

struct BundleContent {
    QList<EITemType> m_ItemTypes;  ///< distinct, in order of first appearance
    QList<int> m_ItemCount;        ///< one for each of m_ItemTypes
    int m_VirtualCurrencyAmount = 0;
    int m_BundlePrice_VC = -1;  ///< -1 when unknown
};

/// A stack of one item.
struct SInventoryItem {
    QString instanceID;
    QString itemID;
    QString itemClass;
    int count = 1;

    JSON_FIELDS(instanceID, itemID, itemClass, count)
};

/// The inventory as it is mirrored on the device.
struct InventoryContent {
    QList<SInventoryItem> m_Inventory;
    QList<SInventoryItem> m_Unlockables;
    int m_LevelUpBoxes = 0;
    bool m_HasWelcomeGift = false;

    JSON_FIELDS(m_Inventory, m_Unlockables, m_LevelUpBoxes, m_HasWelcomeGift)
};

struct SDailyReward {
    QString Reward;  ///< a text that Inventory::GetItemType knows
    int Amount = 0;

    JSON_FIELDS(Reward, Amount)
};

struct SDailyRewardsPlayerProgress {
    int DaysPunched = -1;  ///< -1 until the mirror or the backend has told
    bool CanPunch = false;
    /// A double, because a float this large cannot count single frames down.
    double TimeUntilNextPunch = 0;

    JSON_FIELDS(DaysPunched, CanPunch, TimeUntilNextPunch)
};

struct CloudSaveMetaData {
    QString m_CloudBackupHash;  ///< the installation that wrote the backup
    QString m_SaveDate;
    int m_PlayerLevel = 1;
    int m_SectorIndex = 1;

    JSON_FIELDS(m_CloudBackupHash, m_SaveDate, m_PlayerLevel, m_SectorIndex)
};

/// The content of the backup file.
struct CloudSavePayload {
    QString metaData;  ///< a CloudSaveMetaData as JSON
    QString saveData;  ///< the save export text

    JSON_FIELDS(metaData, saveData)
};

enum class ELeaderboardType { AllTime = 0, ShortTerm = 1, Friends = 2 };

struct SLeaderboardUserInformation {
    QString displayName;
    QString backendID;
    int score = 0;
    int position = 0;  ///< counted from 1
    int level = 0;
};

struct SLeaderboard {
    QList<SLeaderboardUserInformation> m_Leaderboard;
    int m_PlayerPosition = 0;  ///< counted from 1; 0 until known
};
