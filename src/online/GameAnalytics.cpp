/*
 * Reads the stored opt-out once at start and turns level-ups and energy cell earnings into
 * LogEvent calls, which transmit nothing and merely report a None event as an error while
 * analytics are allowed.
 */
#include "online/GameAnalytics.h"

#include "online/adverts/HouseConsent.h"
#include "platform/text/Log.h"

namespace {

constexpr Log LOG("Analytics");

}  // namespace

void GameAnalytics::OnStart() {
    Instance = this;
    m_AllowAnalytics = !HouseConsent::IsOptOutStored();
}

void GameAnalytics::LogEvent(GameAnalyticsEvent analyticsEvent, const QStringList& /*parameterPairs*/) {
    if (m_AllowAnalytics && analyticsEvent == GameAnalyticsEvent::None) {
        LOG.Error("Log Event None received! Not sending any data.");
    }
}

void GameAnalytics::LogLevelUpEvent(int newLevel, unsigned timeToLevelUpInMin) {
    // Level 5 after 12 minutes becomes "Level", "5", "TimeInMin", "12".
    LogEvent(GameAnalyticsEvent::PlayerLevelUp,
             {"Level", QString::number(newLevel), "TimeInMin", QString::number(timeToLevelUpInMin)});
}

void GameAnalytics::LogEnergyCellEarningSource(int amount, const QString& sourceName) {
    LogEvent(GameAnalyticsEvent::EarnedEnergyCellsFromSource,
             {"Amount", QString::number(amount), "Source", sourceName});
}
