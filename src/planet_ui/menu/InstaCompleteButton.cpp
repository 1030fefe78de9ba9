/*
 * Spends an energy cell to end the current region's timer. InstaComplete checks the conditions and
 * sends the purchase, and InstaCompleteCallback finishes the timer and records the purchase once
 * the answer is in.
 */
#include "planet_ui/menu/InstaCompleteButton.h"

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuDialogs.h"
#include "platform/scene/Event.h"
#include "platform/widgets/Tween.h"
#include "progression/skills/SkillSystem.h"

namespace {

/// A timer with no more than this left is not worth an energy cell.
constexpr float MIN_REMAINING = 1;
/// Keeps a double tap on "Build" or "Explore" from buying the end as well.
constexpr float MIN_ELAPSED = 0.2f;

}  // namespace

bool InstaCompleteButton::IsLearned() {
    return SkillSystem::GetSkillEffectValue(SkillSystem::ESkillID::InstaComplete) == 1;
}

void InstaCompleteButton::InstaComplete() {
    // Held weakly and captured by the answer, so the cell counts for the region that was pressed,
    // even if another is selected by then.
    const QPointer<LandscapeTile> tile = BottomMenu::m_CurrentTile;
    // Of a 60 second timer, 59.9 left means 0.1 elapsed and is ignored, 59.5 left goes ahead, and
    // 1 left is ignored again.
    if (m_WaitingForInstaComplete || !tile || !IsLearned() || tile->GetRemainingTimer() <= MIN_REMAINING ||
        tile->GetDuration() - tile->GetRemainingTimer() <= MIN_ELAPSED) {
        return;
    }
    if (OnlineServices::GetVirtualCurrencyAmount() == 0) {
        m_InstaCompleteECTween->Restart();
        MenuDialogs::ReportTooFewCells();
        return;
    }
    // Set before the request, so that an answer that arrives at once can still clear it.
    m_WaitingForInstaComplete = true;
    const auto onAnswer = [this, tile](OnlineServices_ErrorCodes resultCode, const QString&) {
        return InstaCompleteCallback(resultCode, tile);
    };
    OnlineServices::SpendEnergyCells("BoostBuilding", Guarded(this, onAnswer), -1);
}

bool InstaCompleteButton::InstaCompleteCallback(OnlineServices_ErrorCodes resultCode, LandscapeTile* tile) {
    // Cleared before any return, or a failed purchase would block the button for good.
    m_WaitingForInstaComplete = false;
    if (resultCode != OnlineServices_ErrorCodes::NoError) {
        MenuDialogs::ReportNoConnection();
        return false;
    }
    if (!tile) {
        return false;
    }
    tile->InstaCompleteCurrentTimer();
    // Counted before saving, so the save holds the new total.
    const int bought = ++SaveGame::saveGame->playerData->m_InstaCompleted;
    GameManager::SavePlayerData();
    GameAnalytics::LogVCSpendingEvent("InstaComplete", "EnergyCells", 1);
    GameAnalytics::SetUserProperty(GameAnalytics::GameAnalyticsUserProperty::InstaCompleted,
                                   QString::number(bought));
    return true;
}
