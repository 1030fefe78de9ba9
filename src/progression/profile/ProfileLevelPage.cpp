/*
 * Redraws the whole page about four times a second from GameManager, OnlineServices and
 * DailyRewards. OnFrame counts m_RefreshTimer down and calls UpdateContent, which starts the
 * interval again. Linking an account runs beside this: OnConnectToGameServices sets m_IsLinking,
 * the callback reaches EndLinking at once or after a delay, and ShowRanks reads the flag to choose
 * what stands in the place of the ranks.
 */
#include "progression/profile/ProfileLevelPage.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/GameManager.h"
#include "online/OnlineServices.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "progression/ProgressionSupport.h"
#include "progression/daily/DailyRewards.h"

using namespace progression;

namespace {

/// Everything on the page may change when the backend answers, and the reward timer counts seconds.
constexpr float REFRESH_INTERVAL = 0.25f;
/// The backend needs a moment to list an account that has just been linked.
constexpr float LEADERBOARD_DELAY = 2.5f;

// Without a cached board the position reads as 0. The spoken text goes to the button around the
// label, so the label has to sit inside one.
void ShowRank(Label& label, const SLeaderboard* board, const QString& spokenKey) {
    const QString position = QString::number(board ? board->m_PlayerPosition : 0);
    label.SetText("#" + position);
    ReaderOf(label.Object()->GetComponentInParents<Button>())
        .SetCustomText(Localization::Get(spokenKey) + " " + position);
}

}  // namespace

void ProfileLevelPage::UpdateContent() {
    // Restarting the timer here also puts off the next timed refresh when another caller has just
    // redrawn the page.
    m_RefreshTimer = REFRESH_INTERVAL;
    ShowLevel();
    CheckIfLevelUpAvailable();
    CheckIfRewardIsReady();
    ShowRanks();
}

void ProfileLevelPage::OnFrame() {
    m_RefreshTimer -= FrameClock::Delta();
    if (m_RefreshTimer < 0) {
        UpdateContent();
    }
}

void ProfileLevelPage::ShowLevel() const {
    const GameManager::PlayerXPLevelInfo info = GameManager::GetPlayerLevelInfo();
    const QString earned = UpperText("@M_ShortDesc_XPBonus") + ": " + Grouped(info.m_XP);
    const QString needed = Grouped(info.m_NextLevelXPRequirement);
    m_PlayerLevel->SetText(QString::number(info.m_Level));
    m_PlayerXP->SetText(earned + " / " + needed);
    m_PlayerXPPercentage->SetText(NumberFormat::Format(info.GetLevelProgress() * 100, "0") + "%");
    // The spoken text takes the percentage from the label, so the label must be filled first. At
    // level 7 and half way, XX becomes 50% and YY becomes 8, the level being worked towards.
    ReaderOf(m_PlayerXPPercentage)
        .SetCustomText(Localization::Get("@A_LevelProgress")
                           .replace("XX", m_PlayerXPPercentage->Text())
                           .replace("YY", Grouped(info.m_Level + 1)));
    m_LevelBar->SetValue(info.GetLevelProgress());
    ReaderOf(m_PlayerLevel).SetCustomText(LevelText(info.m_Level));
    ReaderOf(m_PlayerXP).SetCustomText(earned + " " + Localization::Get("@A_Of") + " " + needed);
}

void ProfileLevelPage::CheckIfLevelUpAvailable() const {
    // The box button takes the place of the level bar, so exactly one of the two is switched on.
    const bool hasBoxes = OnlineServices::m_LevelUpBoxes > 0;
    m_LevelUpHighlightTexture->SetActive(hasBoxes);
    m_LevelUpRewardButton->SetActive(hasBoxes);
    m_LevelBar->SetActive(!hasBoxes);
}

void ProfileLevelPage::CheckIfRewardIsReady() const {
    const int progress = DailyRewards::GetCurrentMonthProgress();
    // A negative progress is no count of stamps, so a dash stands in for it.
    const QString stamps = progress < 0 ? "-" : QString::number(progress);
    const QString days = QString::number(DailyRewards::DAY_STAMPS);
    m_CurrentDaysLabel->SetText(stamps + "/" + days);
    ReaderOf(m_CurrentDaysLabel)
        .SetCustomText(
            QStringList{Localization::Get("@G_Day"), stamps, Localization::Get("@A_Of"), days}.join(' '));

    const bool isConnected = OnlineServices::IsLoggedIn();
    // Without a session the reward counts as not ready whatever DailyRewards would say, so the
    // highlight and the claim caption need a connection.
    const bool isReady = isConnected && DailyRewards::IsRewardAvailable();
    QString spokenPrefix;
    if (!isConnected) {
        m_RewardTimerLabel->SetText(Localization::Get("@G_NoConnection"));
    } else if (isReady) {
        m_RewardTimerLabel->SetText(UpperText("@I_DailyReward_AvailableNow"));
    } else {
        m_RewardTimerLabel->SetText(DailyRewards::FormatWait(DailyRewards::GetSecondsUntilRewardAvailable()));
        // A bare countdown would not say what it counts, so this case alone gets a spoken prefix;
        // the other two texts explain themselves.
        spokenPrefix = Localization::Get("@A_NextRewardReadyIn") + " ";
    }
    ReaderOf(m_RewardTimerLabel).SetCustomText(spokenPrefix + m_RewardTimerLabel->Text());
    m_DailyRewardButtonLabel->SetText(Localization::Get(isReady ? "@G_Claim" : "@G_View"));
    m_HighlightTexture->SetActive(isReady);
    m_RewardButton->SetInteractable(isConnected);
    m_TrophySprite->SetColor(isConnected ? Qt::white : Qt::darkGray);
}

void ProfileLevelPage::ShowRanks() const {
    // The three objects below exclude one another: waiting comes first, then the offer to link,
    // then the ranks. While m_IsLinking is set the wait stays up, even if the account already
    // counts as linked.
    const bool isWaiting = m_IsLinking || !OnlineServices::IsLoggedIn();
    const bool isLinked = OnlineServices::IsConnectedWithRecoverableAccount();
    m_BlockerPleaseWait->SetActive(isWaiting);
    m_BlockerConnectToGameServices->SetActive(!isWaiting && !isLinked);
    m_LeaderboardButtons->SetActive(!isWaiting && isLinked);
    ShowRank(*m_AllTimePositionLabel, OnlineServices::GetLeaderBoard_AllTime(false),
             "@A_LeaderboardYourGlobalPosition");
    ShowRank(*m_AllTimeThisWeekLabel, OnlineServices::GetLeaderBoard_ShortTerm(),
             "@A_LeaderboardYourWeeklyPosition");
    ShowRank(*m_AllTimeFriendsLabel, OnlineServices::GetLeaderBoard_AllTime(true),
             "@A_LeaderboardYourFriendsPosition");
}

void ProfileLevelPage::OnConnectToGameServices() {
    // The flag must be set before ShowRanks, which then shows the wait at once and not only at the
    // next refresh.
    m_IsLinking = true;
    ShowRanks();
    OnlineServices::ConnectWithRecoverableAccount(
        Guarded(this, &ProfileLevelPage::LoginWithGoogleOrGameCenterCallback));
}

void ProfileLevelPage::LoginWithGoogleOrGameCenterCallback(bool success, const QString& /*errorMessage*/) {
    if (success) {
        OnlineServices::UpdateAllLeaderboards();
        // After a success the wait stays up while the boards requested above are fetched. A
        // failure ends it immediately, before the error is shown.
        CallAfter(LEADERBOARD_DELAY, [this] { EndLinking(); });
    } else {
        EndLinking();
        ShowConnectionError();
    }
}

void ProfileLevelPage::EndLinking() {
    m_IsLinking = false;
    ShowRanks();
}
