#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "online/OnlineCallbacks.h"
#include "online/OnlineRecords.h"
#include "online/UnansweredRequests.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class AccountLinking;
class CloudBackup;
struct BackendError;
struct CatalogItem;
struct FunctionResult;
struct ItemInstance;
struct LoginResult;

/// The game's one client of the backend: the session, energy cells, items, the daily stamp card,
/// leaderboards and the cloud backup. The backend owns all of these; this class mirrors them.
/// The static members and the session outlive a reload of the scene.
class OnlineServices : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using SVirtualBalance = ::SVirtualBalance;
    using BundleContent = ::BundleContent;
    using SInventoryItem = ::SInventoryItem;
    using InventoryContent = ::InventoryContent;
    using SDailyReward = ::SDailyReward;
    using SDailyRewardsPlayerProgress = ::SDailyRewardsPlayerProgress;
    using CloudSaveMetaData = ::CloudSaveMetaData;
    using CloudSavePayload = ::CloudSavePayload;
    using ELeaderboardType = ::ELeaderboardType;
    using SLeaderboardUserInformation = ::SLeaderboardUserInformation;
    using SLeaderboard = ::SLeaderboard;
    using CallbackWithString = std::function<void(const QString& message)>;
    using ExecuteWithTimeStamp = std::function<void()>;

    /// The currency code of energy cells.
    static inline const QString ENERGY_CELLS = QStringLiteral("EC");
    static inline const QString LEVELUP_REWARD_CLASSNAME = QStringLiteral("LevelUpRewardBox");
    /// As the amount of a spend: the server function applies its own price.
    static constexpr int SERVER_PRICE = -1;
    static constexpr int MaxLeaderboardResults = 100;

    static inline QPointer<OnlineServices> Instance;
    static inline QList<SInventoryItem> m_Inventory;
    static inline QList<SInventoryItem> m_Unlockables;
    static inline int m_LevelUpBoxes = 0;
    static inline bool m_HasWelcomeGift = false;
    /// Raised after every inventory that the backend sent has been applied.
    static inline Event<> m_InventoryUpdatedCallback;
    static inline SDailyRewardsPlayerProgress m_DailyRewardPlayerProgress;
    /// The player's setting.
    static inline bool AllowCloudBackup = true;

    explicit OnlineServices(QObject* parent = nullptr);
    ~OnlineServices() override;

    // Session

    /// The service is reachable.
    static bool AreWeOnline();
    static bool IsLoggedIn();
    static bool DebugOutput();
    static QString BACKENDID();
    static QString USERDISPLAYNAME();
    /// The device's UTC time while no server time is held.
    static QDateTime GetServerTime();
    /// The service's time when it has told it, otherwise the game's trusted clock, which the service inside
    /// the game goes by.
    static QDateTime GetServiceTime();
    /// Fetches the server's time, then runs `executeFunction`: also when the fetch fails while a server time
    /// is still held, which is then carried on from the device's clock.
    void GetTimeAndExecute(const ExecuteWithTimeStamp& executeFunction = {});
    static void SetPlayerTitleData(const QString& key, const QString& value);
    static void Log(const QString& text);
    static void LogWarning(const QString& text);
    static void LogError(const QString& text);

    // Recoverable account

    static bool HasStoredRecoverableLogin();
    static bool IsConnectedWithRecoverableAccount();
    static void ConnectWithRecoverableAccount(OnlineServicesLoginCallback callback);
    static void ForgetLogin();

    // Energy cells and server functions

    static quint32 GetVirtualCurrencyAmount(const QString& currencyCode = ENERGY_CELLS);
    static float GetVirtualCurrencyTimeToNextRechargeInSec(const QString& currencyCode = ENERGY_CELLS);
    /// Changes what is shown until the next inventory arrives. A recharge time of -1 keeps the old one.
    static void ModifyVirtualCurrencyTemporarily(const QString& currencyCode, int amount,
                                                 int newRechargeTime = -1);
    static void SpendEnergyCells(const QString& functionName, OnlineServicesSpendCallback resultCallback,
                                 int amount);
    static void CallCloudScript(const QString& functionName, OnlineServicesGenericCallback resultCallback,
                                bool changesInventory, const Json& parameters = {});
    /// A server function that grants something, and then refreshes the inventory. The request is kept, also
    /// while logged out, until the service has taken it, and the service takes it once. The callback hears
    /// only of an answer within this run: none when the game stops first.
    static void GrantThroughCloudScript(const QString& functionName,
                                        OnlineServicesGenericCallback resultCallback, const Json& parameters);
    /// What a grant brings besides its goods, worked out from its parameters.
    using GrantListener = std::function<void(const Json& parameters, OnlineServices_ErrorCodes resultCode,
                                             const QString& errorMessage)>;
    /// The listener hears every answer to the function's grants, also those that come after the game was
    /// restarted, when the callbacks given with them are gone.
    static void ListenToGrants(const QString& functionName, const GrantListener& listener);
    static void WatchedAdForEnergyCells();
    static void WatchedShopAdForEnergyCells();

    // Catalog

    /// Null for an unknown item. The pointer holds until the next frame.
    static const CatalogItem* GetCatalogItemInfo(const QString& itemID);
    /// -1 when the item has no price in that currency.
    static int GetVirtualCurrencyPriceForItem(const QString& itemID,
                                              const QString& currencyCode = ENERGY_CELLS);
    static int GetItemCountInContainerOrBundle(const QString& containerID, const QString& searchItemID);
    static quint32 GetVirtualCurrencyInItem(const QString& currencyCode, const QString& itemID);
    static BundleContent GetBundleContentForItemID(const QString& itemID);
    static void PurchaseItemForVirtualCurrency(const QString& itemID, const QString& currencyCode,
                                               OnlineServicesPurchaseCallback resultCallback);

    // Items. One item operation runs at a time; a second one is refused at once.

    /// Refreshes the inventory in the next frame.
    static void UpdateUserInventory();
    static bool HasItemOfType(const QString& itemID);
    static bool HasItem(const QString& itemInstanceID);
    static int GetItemCountInInventory(const QString& itemID);
    static int GetLevelUpRewardBoxCount();
    static void OpenContainer(const QString& itemID, OnlineServicesOpenContainerCallback resultCallback);
    static void OpenLevelUpRewardBox(OnlineServicesOpenContainerCallback resultCallback);
    /// A use whose callback cannot give what the item brings is cancelled, and the item comes back.
    static void UseInventoryItem(const QString& itemInstanceID, OnlineServicesSpendCallback resultCallback);

    // Daily stamp card

    static void UpdateDailyRewardTable();
    static bool IsDailyRewardAvailable();
    static int GetDailyRewardsTableSize();
    /// The day counts from 0 and is clamped to the table; an empty table gives an empty reward.
    static SDailyReward GetDailyRewardForDay(int day);
    static void CollectDailyReward();

    // Cloud backup

    /// The caller fills in the level and the sector.
    static void CreateCloudBackup(const QString& cloudSaveString, const CloudSaveMetaData& cloudSaveMetaData);
    static bool HasCloudSave();
    static bool HasForeignCloudBackup();
    static std::optional<CloudSaveMetaData> GetForeignCloudBackupMetaData();
    /// What the foreign backup's file holds: the level and sector of its save and the date that it names.
    /// None while there is no foreign backup or its file has not arrived, and when it cannot be restored.
    static std::optional<CloudSaveMetaData> GetForeignCloudBackupContent();
    /// Calls once when the file of a foreign backup that is known but still on its way has arrived; nothing
    /// otherwise.
    static void WhenForeignCloudBackupArrives(std::function<void()> call);
    /// The backup on the service when this installation made it: its date and level.
    static std::optional<CloudSaveMetaData> GetOwnCloudBackupMetaData();
    /// A digest of the foreign backup as it now stands, which changes with its content; empty without one.
    static QString GetForeignCloudBackupIdentity();
    /// Calls one of the two at once: the first with the save export text, the second with a message.
    static void LoadFromCloud(const CallbackWithString& successCallback,
                              const CallbackWithString& errorCallback);
    static void MakeThisInstallCloudBackupMaster(bool deleteFileOnServer);

    // Leaderboards

    static void OnPlayerScoreUpdated();
    static void UpdateAllLeaderboards();
    /// On success the callback hears twice: when the rows are stored, and when the player's position is.
    static void UpdateLeaderboard_AllTime(OnlineServicesGenericCallback callback, bool friendsOnly);
    static void UpdateLeaderboard_ShortTerm(OnlineServicesGenericCallback callback);
    /// Null without an instance.
    static const SLeaderboard* GetLeaderBoard_AllTime(bool friendsOnly);
    static const SLeaderboard* GetLeaderBoard_ShortTerm();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

private:
    friend class AccountLinking;
    friend class CloudBackup;

    static constexpr float INVENTORY_UPDATE_INTERVAL = 45;
    static constexpr float RESEND_INTERVAL = 2;

    static void OnGenericBackendError(const BackendError& error);
    /// Logs why a request cannot be sent, when that is so.
    static bool CheckLoggedIn();

    void LoadUserData();
    void AttemptLogin();
    void Login_WithDeviceID(const OnlineServicesLoginCallback& callback);
    void PlayerLogin_Post();
    void CatchUpAfterOutage();
    void UpdateTitleData();
    void UpdatePlayerData();
    void SetUserDisplayName(const QString& name);
    void SaveIdentity(const LoginResult& login);
    static void SaveHasStoredLogin(bool hasStoredLogin);
    static QString GenerateRandomPlayerName();
    void QuickLoad();
    static void QuickSave();

    static SVirtualBalance* FindBalance(const QString& currencyCode);
    static void SetVirtualCurrencyBalance(const QString& currencyCode, quint32 amount,
                                          int timeToRechargeInSec);
    static void ZeroAllVirtualCurrencyBalances();
    static void QuickSaveVirtualCurrency();
    static void QuickLoadVirtualCurrency();
    static void ReportWatchedAd(const QString& functionName, const Json& parameters);
    static void LogCloudScriptCall(const QString& functionName, const Json& parameters);
    static void AnswerCloudScript(const QString& functionName,
                                  const OnlineServicesGenericCallback& resultCallback,
                                  const FunctionResult& result);
    static void AnswerCloudScriptError(const OnlineServicesGenericCallback& resultCallback,
                                       const BackendError& error);
    /// The handlers of a grant, which tell its callback and the function's listener.
    static UnansweredRequests::Handlers GrantHandlers(const QString& functionName,
                                                      const OnlineServicesGenericCallback& resultCallback,
                                                      const Json& parameters);
    void UpdateCatalogItems();

    void UpdatePlayerInventory();
    static void AddInventoryItem_Internal(const ItemInstance& item);
    /// Takes over a stack's new total and answers by how much it grew.
    static int ReceiveItem(const ItemInstance& item);
    static void RemoveItem(const QString& itemInstanceID);
    static void DecreaseOrRemoveItem(const QString& itemInstanceID);
    static void QuickSaveInventory();
    static void QuickLoadInventory();

    void UpdateDailyRewardPlayerProgress();
    void CountDownDailyReward();
    static void QuickLoadDailyRewardsProgress();

    void UpdatePlayerScoreOnServer();
    void UpdateLeaderboard(ELeaderboardType type, const OnlineServicesGenericCallback& callback);
    SLeaderboard& Leaderboard(ELeaderboardType type) { return m_Leaderboards.at(static_cast<size_t>(type)); }

    static inline QList<SVirtualBalance> m_VirtualCurrencyBalances;
    static std::vector<CatalogItem> m_CatalogItemList;
    static inline QList<SDailyReward> m_DailyRewardsTable;
    static inline QHash<QString, GrantListener> m_GrantListeners;

    std::unique_ptr<AccountLinking> m_AccountLinking;
    std::unique_ptr<CloudBackup> m_CloudBackup;
    std::unique_ptr<UnansweredRequests> m_UnansweredRequests;
    std::array<SLeaderboard, 3> m_Leaderboards;

    bool m_IsInitialized = false;
    bool m_HasRunPostLoginSetup = false;
    bool m_HasLostService = false;
    /// Not static: a reload of the scene drops the answer that would clear it.
    bool m_IsUsingInventoryItem = false;
    float m_RetryBackendLoginTimer = -1;
    float m_InventoryUpdateTimer = INVENTORY_UPDATE_INTERVAL;
    float m_ResendTimer = 0;

    QString m_UserDisplayName;
    QString m_BackendID;
    QString m_BackendEntityID;
    QString m_BackendEntityType;

    QDateTime m_ServerTimeStampUTC;
    /// The age of m_ServerTimeStampUTC in seconds; negative while no server time is held.
    double m_ServerTimeLastUpdated = -1;
};
