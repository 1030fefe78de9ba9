/*
 * Runs the session with the backend: it loads the stored identity, logs in, and keeps time,
 * currencies, inventory, daily rewards and cloud backup up to date. OnStart makes the first login
 * attempt and OnFrame the later ones, when m_RetryBackendLoginTimer runs out. AttemptLogin ends in
 * PlayerLogin_Post, which either sets that timer again or fetches all data. Regained focus and the
 * end of an outage fetch data again within the same session. Server time is a stamp plus the
 * seconds counted since, and a negative count means that it is unknown.
 */
#include "online/OnlineServices.h"

#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "online/AccountLinking.h"
#include "online/CloudBackup.h"
#include "online/OnlineServicesShared.h"
#include "online/UnansweredRequests.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Random.h"
#include "platform/services/DeviceCredentials.h"
#include "platform/text/Log.h"

namespace {

constexpr Log LOG("Online Services");
constexpr Log TIME_LOG("Time Debug");

// Seconds until the next login attempt.
constexpr float RETRY_AFTER_FAILURE = 3;
constexpr float RETRY_AFTER_FOCUS = 2;
// Set as an attempt starts, so that no second one follows while the first may still be answered.
// PlayerLogin_Post replaces it as soon as the outcome is known.
constexpr float RETRY_WHILE_UNANSWERED = 20;

void LogTime(const QString& text) {
    if (GameManager::TimeDebugOutput) {
        TIME_LOG.Info(text);
    }
}

QString DeviceIdName() {
    switch (Device::Platform()) {
        case PlatformKind::Android: return "Android device ID";
        case PlatformKind::Ios: return "iOS device ID";
        case PlatformKind::Desktop: break;
    }
    return "device ID";
}

}  // namespace

OnlineServices::OnlineServices(QObject* parent)
    : Component(parent),
      m_AccountLinking(std::make_unique<AccountLinking>(*this)),
      m_CloudBackup(std::make_unique<CloudBackup>(*this)),
      m_UnansweredRequests(
          std::make_unique<UnansweredRequests>([](const QString& function, const Json& parameters) {
              return GrantHandlers(function, {}, parameters);
          })) {}

// Defined here, where the classes behind the unique_ptr members are complete, as their deletion
// requires.
OnlineServices::~OnlineServices() = default;

void OnlineServices::OnCreate() {
    // The first component keeps the role; a later one destroys its own object and leaves Instance
    // alone.
    if (Instance) {
        SetEnabled(false);
        Object()->Destroy();
        return;
    }
    Instance = this;
}

void OnlineServices::OnEnable() {
    QuickLoad();
    // Before OnStart has run, the login is left to it, because it loads the identity and display
    // name first.
    if (m_IsInitialized && !IsLoggedIn() && AreWeOnline()) {
        AttemptLogin();
    }
}

void OnlineServices::OnStart() {
    // Has to come before the login: a newly created account is given the stored display name, and
    // the cloud save check that follows needs the installation hash.
    LoadUserData();
    if (AreWeOnline()) {
        AttemptLogin();
    } else {
        Log("Want to log in - but we have no Internet. Will try logging in later");
        m_RetryBackendLoginTimer = RETRY_AFTER_FAILURE;
    }
    m_IsInitialized = true;
}

void OnlineServices::OnFrame() {
    if (!Backend().IsLoggedIn()) {
        // The timer runs only while online, and 0 or less means that no attempt is due. Set to 3
        // seconds with frames of 0.5, it triggers a login on the sixth online frame.
        if (AreWeOnline() && m_RetryBackendLoginTimer > 0 &&
            (m_RetryBackendLoginTimer -= FrameClock::Delta()) <= 0) {
            // Set before the attempt, so that it cannot overwrite what PlayerLogin_Post sets if
            // the answer comes within the call.
            m_RetryBackendLoginTimer = RETRY_WHILE_UNANSWERED;
            AttemptLogin();
        }
        return;
    }

    if (m_ServerTimeLastUpdated >= 0) {
        // Unscaled time, so that the speed of the game does not bend the clock. A negative count
        // stays untouched, since there is no stamp to count from.
        m_ServerTimeLastUpdated += FrameClock::UnscaledDelta();
    }
    for (SVirtualBalance& balance : m_VirtualCurrencyBalances) {
        balance.TimeToNextInSec = std::max(balance.TimeToNextInSec - FrameClock::Delta(), 0.0);
    }
    if ((m_InventoryUpdateTimer -= FrameClock::Delta()) < 0) {
        UpdatePlayerInventory();
    }
    CountDownDailyReward();
    if ((m_ResendTimer -= FrameClock::UnscaledDelta()) < 0) {
        m_ResendTimer = RESEND_INTERVAL;
        m_UnansweredRequests->Resend();
    }
    CatchUpAfterOutage();
}

/// The session outlives an outage, but whatever was asked for during it is still missing.
void OnlineServices::CatchUpAfterOutage() {
    if (!AreWeOnline()) {
        m_HasLostService = true;
    } else if (std::exchange(m_HasLostService, false)) {
        // Runs once after each outage, as the exchange clears the flag. The session still stands,
        // so the data are fetched without a new login.
        PlayerLogin_Post();
    }
}

void OnlineServices::OnPause(bool paused) {
    // Before the first completed login setup there is nothing newer to store, so a pause leaves
    // the mirror as it was.
    if (paused && m_HasRunPostLoginSetup) {
        QuickSave();
    }
}

void OnlineServices::OnQuit() {
    OnPause(true);
}

void OnlineServices::OnFocus(bool focused) {
    if (!m_IsInitialized) {
        return;
    }
    LogTime("Invalidating Server time");
    // The count advances with frames, which may stand still in the background. Until a new stamp
    // arrives, GetServerTime returns device time and GetServiceTime the time of
    // TimeCheatPrevention.
    m_ServerTimeLastUpdated = -1;

    if (!focused) {
        QuickSave();
    } else if (IsLoggedIn()) {
        UpdateTitleData();
        Log("Updating player data after focus change (checking for cloud save etc)");
        UpdatePlayerData();
    } else {
        m_RetryBackendLoginTimer = RETRY_AFTER_FOCUS;
    }
}

bool OnlineServices::AreWeOnline() {
    return Instance && Backend().IsReachable();
}

bool OnlineServices::IsLoggedIn() {
    return AreWeOnline() && Backend().IsLoggedIn();
}

bool OnlineServices::CheckLoggedIn() {
    if (!IsLoggedIn()) {
        Log("Error: Not online or not logged in.");
    }
    return IsLoggedIn();
}

QString OnlineServices::BACKENDID() {
    return Instance ? Instance->m_BackendID : QString();
}

QString OnlineServices::USERDISPLAYNAME() {
    return Instance ? Instance->m_UserDisplayName : QString();
}

// These values bridge the time until a login succeeds; SaveIdentity then replaces the three that
// identify the account.
void OnlineServices::LoadUserData() {
    m_UserDisplayName = KeyValueStore::GetString("UserDisplayName");
    m_BackendID = KeyValueStore::GetString("BackendID");
    m_BackendEntityID = KeyValueStore::GetString("BackendEntityID");
    m_BackendEntityType = KeyValueStore::GetString("BackendEntityType");
    m_CloudBackup->LoadInstallationHash();
}

void OnlineServices::SaveIdentity(const LoginResult& login) {
    m_BackendID = login.playerId;
    m_BackendEntityID = login.entityId;
    m_BackendEntityType = login.entityType;
    KeyValueStore::SetString("BackendID", m_BackendID);
    KeyValueStore::SetString("BackendEntityID", m_BackendEntityID);
    KeyValueStore::SetString("BackendEntityType", m_BackendEntityType);
    KeyValueStore::Flush();
}

void OnlineServices::AttemptLogin() {
    // The outcome is ignored on purpose of neither branch: PlayerLogin_Post asks the backend
    // itself whether a session exists, so success and failure take the same path.
    const auto finish = [this](bool, const QString&) { PlayerLogin_Post(); };
    if (HasStoredRecoverableLogin() && Device::IsPhone()) {
        m_AccountLinking->LogIn(finish);
    } else {
        Login_WithDeviceID(finish);
    }
}

void OnlineServices::Login_WithDeviceID(const OnlineServicesLoginCallback& callback) {
    Log("Trying to log in with " + DeviceIdName());
    Backend().LogIn(
        "login/device", {{"deviceId", ToJson(DeviceCredentials::DeviceId())}, {"create", true}}, this,
        [this, callback](const LoginResult& login) {
            Log("Successfully logged in with " + DeviceIdName() +
                (login.created ? ". Created new Account" : ". Found existing Account"));
            // Comes before the callback, because the one from AttemptLogin asks for cloud saves,
            // and these need the entity ID and type stored here.
            SaveIdentity(login);
            if (login.created && !m_UserDisplayName.isEmpty()) {
                // The name was given to an account on another service; this one has none yet.
                SetUserDisplayName(std::exchange(m_UserDisplayName, {}));
            }
            callback(true, {});
        },
        [callback](const BackendError& error) {
            const QString text = "Error logging in with " + DeviceIdName() + ". Error: " + error.message;
            LogError(text);
            callback(false, text);
        });
}

void OnlineServices::PlayerLogin_Post() {
    if (!Backend().IsLoggedIn()) {
        LogWarning("Player not logged in - zeroing out all balances");
        // Balances are not shown from memory when the login has failed; the next attempt follows
        // after the short retry time.
        ZeroAllVirtualCurrencyBalances();
        m_RetryBackendLoginTimer = RETRY_AFTER_FAILURE;
        return;
    }
    // A value below zero stops the countdown in OnFrame.
    m_RetryBackendLoginTimer = -1;
    if (m_UserDisplayName.isEmpty()) {
        // An empty name asks for a random one, which is stored and sent to the account.
        SetUserDisplayName({});
    }
    UpdateTitleData();
    OnPlayerScoreUpdated();
    UpdatePlayerData();
    m_HasRunPostLoginSetup = true;
}

void OnlineServices::UpdateTitleData() {
    GetTimeAndExecute();
    UpdateCatalogItems();
    UpdateDailyRewardTable();
}

void OnlineServices::UpdatePlayerData() {
    UpdateAllLeaderboards();
    UpdatePlayerInventory();
    UpdateDailyRewardPlayerProgress();
    m_CloudBackup->RetrieveCloudSaves();
}

// The function runs after a fresh stamp, or after a failure if the old stamp is still being
// counted on. With neither, it is not called.
void OnlineServices::GetTimeAndExecute(const ExecuteWithTimeStamp& executeFunction) {
    Log("Trying to get latest server timestamp");
    Backend().Call<TimeResult>(
        "time", {}, this,
        [this, executeFunction](const TimeResult& result) {
            m_ServerTimeStampUTC = QDateTime::fromString(result.time, Qt::ISODateWithMs).toUTC();
            // A time that cannot be parsed marks the server time as unknown, although
            // executeFunction is still answered.
            m_ServerTimeLastUpdated = m_ServerTimeStampUTC.isValid() ? 0 : -1;
            LogTime("Received server time: " + result.time);
            Answer(executeFunction);
        },
        [this, executeFunction](const BackendError& error) {
            LogError("Couldn't retrieve time from server. " + error.message);
            if (m_ServerTimeLastUpdated >= 0) {
                Log("Using locally interpolated server time stamp instead");
                Answer(executeFunction);
            }
        });
}

// Differs from GetServerTime in its fallback: without a server stamp it takes the time from
// TimeCheatPrevention, not straight from the device.
QDateTime OnlineServices::GetServiceTime() {
    return Instance && Instance->m_ServerTimeLastUpdated >= 0 ? GetServerTime()
                                                              : TimeCheatPrevention::GetDateTimeUTC();
}

QDateTime OnlineServices::GetServerTime() {
    if (!Instance || Instance->m_ServerTimeLastUpdated < 0) {
        LogTime("No server time available - returning device time instead.");
        return Device::UtcNow();
    }
    // Whole milliseconds are added to the stamp: 12:00:00 with 2.5 seconds counted gives 2500 ms
    // and thus 12:00:02.500.
    const QDateTime now =
        Instance->m_ServerTimeStampUTC.addMSecs(qRound64(Instance->m_ServerTimeLastUpdated * 1000));
    LogTime("Using Server Time: " + now.toString(Qt::ISODate));
    return now;
}

// Five places with 36 characters allow at most 60,466,176 names, and nothing here checks whether
// one is taken.
QString OnlineServices::GenerateRandomPlayerName() {
    constexpr std::string_view CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int LENGTH = 5;
    QString name = "Player ";
    for (int index = 0; index < LENGTH; ++index) {
        name += CHARACTERS[Random::Range(0, static_cast<int>(CHARACTERS.size()))];
    }
    return name;
}

// The name is stored on the device in any case. The backend hears of it only during a session, and
// only if it differs from the previous name.
void OnlineServices::SetUserDisplayName(const QString& name) {
    const QString previous =
        std::exchange(m_UserDisplayName, name.isEmpty() ? GenerateRandomPlayerName() : name);
    KeyValueStore::SetString("UserDisplayName", m_UserDisplayName);
    KeyValueStore::Flush();
    if (!Backend().IsLoggedIn() || previous == m_UserDisplayName) {
        return;
    }
    Log("Display name changed. Sending update to server");
    Backend().Call(
        "account/name", {{"name", ToJson(m_UserDisplayName)}}, this,
        [](const EmptyResult&) { Log("Successfully updated user display name"); },
        [](const BackendError& error) {
            LogError("Error updating user display name on server. Error: " + error.message);
        });
}

void OnlineServices::SetPlayerTitleData(const QString& key, const QString& value) {
    if (!IsLoggedIn()) {
        return;
    }
    if (key.isEmpty()) {
        LogError("Trying to set an empty key in player title data. Will ignore call.");
        return;
    }
    // Sent without handlers, so the caller does not learn the outcome.
    Backend().Call("data/write", {{"values", ToJson(std::map<QString, QString>{{key, value}})}}, Instance);
}

void OnlineServices::QuickLoad() {
    // While a session lasts, what is in memory is newer than the mirror.
    if (!Backend().IsLoggedIn()) {
        QuickLoadInventory();
        QuickLoadVirtualCurrency();
        QuickLoadDailyRewardsProgress();
    }
}

void OnlineServices::QuickSave() {
    QuickSaveVirtualCurrency();
    QuickSaveInventory();
}

bool OnlineServices::DebugOutput() {
    return Instance && LOG.IsVerbose();
}

// Like the two below, silent while no Instance exists.
void OnlineServices::Log(const QString& text) {
    if (Instance) {
        LOG.Info(text);
    }
}

void OnlineServices::LogWarning(const QString& text) {
    if (Instance) {
        LOG.Warning(text);
    }
}

void OnlineServices::LogError(const QString& text) {
    if (Instance) {
        LOG.Error(text);
    }
}

void OnlineServices::OnGenericBackendError(const BackendError& error) {
    LogError("Backend error: " + error.message + " - " + error.Report());
}
