#pragma once

#include <QStringList>

#include "platform/scene/Component.h"

/// The one place where the game reports what the player does. No analytics service is attached:
/// the hooks fix the vocabulary and the moments, and send nothing anywhere. All of them may be
/// called before the component exists.
class GameAnalytics : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class GameAnalyticsEvent {
        None,
        DoubledReward_Yes,
        DoubledReward_No,
        PlanetAbandoned,
        PlanetStarted,
        PlayerLevelUp,
        ArtifactUsage,
        AdBannerNotClicked,
        AdBannerClicked,
        AdOffer_Taken,
        AdOffer_Declined,
        EarnedEnergyCellsFromSource,
        BuildingBoosted,
        ResearchTaskCompleted,
        ResearchTaskBuyout,
        ResearchBoosterUsed,
        TutorialStarted,
        TutorialFinished,
        TutorialStep,
    };

    enum class GameAnalyticsUserProperty {
        None,
        BlindPlayers,
        Framerate,
        ScreenOrientation,
        Audio,
        PlanetsCompleted,
        BoostsUsed,
        PlayerLevel,
        ResearchTasksCompleted,
        InstaCompleted,
    };

    static inline QPointer<GameAnalytics> Instance;
    /// A service that is attached later may send only while this is set.
    static inline bool m_AllowAnalytics = true;

    /// The parameters are names and values, alternating.
    static void LogEvent(GameAnalyticsEvent analyticsEvent, const QStringList& parameterPairs = {});
    static void LogLevelUpEvent(int newLevel, unsigned timeToLevelUpInMin);
    static void LogEnergyCellEarningSource(int amount, const QString& sourceName);

    static void LogVCSpendingEvent(const QString& /*item*/, const QString& /*currency*/, int /*amount*/) {}
    static void LogVCEarningEvent(const QString& /*currency*/, int /*amount*/) {}
    static void SetUserProperty(GameAnalyticsUserProperty, const QString& /*value*/) {}
    static void LogPlanetCompleted(int /*completedPlanets*/, double /*durationInMin*/) {}
    static void LogPlanetBoostStarted(const QString& /*boostName*/) {}
    static void SetScreenName(const QString& /*screenName*/) {}
    static void LogFirstSpaceStationEvent() {}
    static void LogSectorEnergyCellCount() {}

protected:
    void OnStart() override;
};
