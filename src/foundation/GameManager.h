#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "foundation/types/ItemTypes.h"
#include "online/OnlineRecords.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Component.h"

/// The game's controller. It finishes the start-up, starts and leaves planets, saves when the game goes away,
/// keeps experience and levels, and drives the cloud backup.
struct ClockCorrection;

class GameManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    struct PlayerXPLevelInfo {
        int m_Level = 1;
        int m_XP = 0;
        int m_CurrentLevelXPRequirement = 0;
        int m_NextLevelXPRequirement = 0;

        /// From 0 up to below 1.
        float GetLevelProgress() const;
    };

    /// The content paths of the tutorial timelines; entry v - 1 serves tutorial version v.
    SCENE_FIELD(QStringList, m_TutorialVersions, {})

    static inline QPointer<GameManager> Instance;
    static constexpr int LATEST_TUTORIALVERSION = 2;
    /// The step from level L to L + 1 takes L times this much experience.
    static constexpr int BASEINCREASE = 100;

    /// The planet being played, or about to be.
    static inline QString m_ActivePlanetID;
    /// A saved planet is being loaded.
    static inline bool IsLoading = false;

    // The player's settings, kept by `GameSettings`.
    static inline bool SkipTutorialsMode = false;
    static inline bool m_NotificationWhenResearchIsDone = false;
    static inline bool m_NotificationWhenDailyReward = false;
    static inline bool m_NotificationWhenProductionStopped = false;

    // The developers' switches.
    static inline bool FastAndCheapMode = false;
    static inline bool ResearchDebugMode = false;
    static inline bool TimeDebugOutput = false;
    /// Off when the configuration asks for the developer tools.
    static bool IsRelease();

    // Saving.
    /// Flushes the key-value store in the next frame.
    static void SavePreferencesSoon();
    static void SavePlayerData();
    /// Saves the whole planet and every record; nothing in space or while a planet loads.
    static void SaveGame_Full();
    static void QuickSave();

    // Planets.
    static const QString& ActivePlanetID() { return m_ActivePlanetID; }
    static void SetActivePlanetID(const QString& planetID);
    void StartOrContinuePlanet();
    static void IntroSequenceDone();
    static void LeavePlanet();
    static void DeletePlanetSaveGameSecurely(QString planetID);
    static int GetLandingPodCount();
    static bool HasFreeLandingPods();
    static quint32 GetStartingMoney();
    static float GetGlobalTaxRateModifier();
    static float GetPlanetBoostDurationInSecs() { return 1800; }
    static int GetMaxCatchUpTimeInSecs() { return 86400; }

    // Experience and skill points.
    static int GetPlayerXP();
    static PlayerXPLevelInfo GetPlayerLevelInfo();
    static int CalculateLevelFromXP(int xp, float& levelProgress);
    /// A steeper curve than that of the levels; it scales the experience that sectors give.
    static quint32 GetLevelXPRequirement(quint32 level);
    /// Answers whether the level changed.
    static bool AddPlayerXP(int XPGained);
    static int GetAvailableSkillPoints();
    static int GetSpentSkillPoints();
    /// All the skill points that the levels up to this one give.
    static int GetSkillPointsEarnedUpTo(int level);
    static void SpendSkillPoints(int amount);
    static void TrackItemGain(EITemType foundItem, int amount);

    // The cloud backup.
    static void CreateCloudBackupSoon();
    static void CreateCloudBackup();
    /// Asks the player about a backup made by another installation, if there is one.
    static void CheckForCloudBackup();
    /// The level and sector of the save in a backup's text, when it could be restored; nothing otherwise.
    static std::optional<CloudSaveMetaData> ReadCloudBackup(const QString& saveData);
    static void OnLoadFromCloudConfirmed();
    /// Restarts the game on the downloaded save, unless that is damaged.
    static void CloudLoadSuccess(const QString& msg);
    static void CloudLoadFail(const QString& errorMessage);

    // Advert offers on the planet's HUD.
    static void ResetAdOfferTimer(float waitTime);
    static void OnWatchAd();
    static float GetRemainingAdOfferTimerNormalized();

    // Tutorials.
    /// An `int`, a `uint` or a `QString`; invalid for an unknown name.
    static QVariant GetGamePlayValue(const QString& gameplayValueName);
    static QStringList GetGamePlayValueNames();
    /// Why a value that a tutorial waits for makes no headway, as a building in trouble tells it; empty when
    /// nothing stands in its way, or when the value does not grow from a building's work.
    static QString GetGamePlayValueStall(const QString& gameplayValueName);
    /// Grants what a save must have by its progress, whatever became of the tutorials.
    static void UnlockUIElements_SafetyNet();

    /// Starts the game afresh from the stored save, at the end of the frame.
    static void ReloadScene();

    /// Tells the player what became of the save, in a dialog: the text of `key`, with `arguments` for its
    /// placeholders, under the text of `key` + "Header". Each waits for a screen and for no other dialog to
    /// stand open, and comes back until it has been confirmed. The same notice is not queued twice.
    static void TellPlayer(const QString& key, const QStringList& arguments = {});

    // Developer tools.
    static void SetPlayerLevel(int newLevel);
    static void DeletePlayerAccountOnServer();
    static void BETA_RegenerateCurrentSector();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void Init();
    static void FirstTime_Initialization();
    void SetUpTutorials();
    void ShowNextNotice();
    static void AskToStartAnew();
    static void OnTutorialEvent(const QString& eventName);
    static void AccessibilityAnnounceMoneyandEC();
    Task LoadGameStaggered();

    static void SetUpNotifications();
    static void GoAway();
    Task ComeBackFromBackground();
    void OnClockCorrected(const ClockCorrection& correction);
    static void ScheduleNotifications();

    void UpdatePlayerDataUpload();
    void UpdateCloudBackupTimer();
    static void BackUpBeforeLeaving();
    void UpdateAdOffer();
    static void ApplyPendingRestore();

    static inline bool s_SavePreferencesNext = false;

    float m_PlayerDataUpdateTimer = 20;
    float m_CloudBackupTimer = 300;
    struct Notice {
        QString key;
        QStringList arguments;
        bool operator==(const Notice&) const = default;
    };
    /// They outlive a reload of the scene, which a restore of the save makes.
    static inline QList<Notice> s_Notices;
    bool m_IsRecovering = false;
    bool m_IsOfferingAd = false;
    float m_OfferNextAdTimer = -1;
    float m_AdOfferShowTimer = -1;
};
