/*
 * Runs the stamp card: it draws the stamps from DailyRewards, shows the reward of one day beside
 * them and claims it. Opening starts with the hint, which gives way to a day if one can be claimed
 * or the last stamp is current, unless a screen reader is on. A press goes through ShowDay, which
 * sets the selected stamp that ClaimButtonPressed then acts on. The window keeps the selection but
 * no stamp states; those are asked from DailyRewards each time.
 */
#include "progression/daily/WindowDailyReward.h"

#include <map>

#include "foundation/GameManager.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/audio/Audio.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/ProgressionSupport.h"
#include "progression/SparkBurst.h"
#include "progression/inventory/Inventory.h"
#include "tutorials/Pellarin.h"
#include "ui/SpriteManager.h"

using namespace progression;

namespace {

using State = StampButton::EStampState;

// Asks DailyRewards at each call, so two calls for the same stamp can differ once a wait has ended
// or a claim has gone through.
State StateOf(const StampButton& stamp) {
    return StampButton::StateOf(stamp.m_Day, DailyRewards::GetCurrentMonthProgress(),
                                DailyRewards::IsRewardAvailable());
}

/// What one item of the reward is worth, with its unit.
QString WorthOf(const DailyRewards::DailyRewardData& reward) {
    const std::map<EITemType, const char*> kitLevels = {{EITemType::UpgradeKit_Superior, "@B_SuperiorLevel"},
                                                        {EITemType::UpgradeKit_Rare, "@B_RareLevel"},
                                                        {EITemType::UpgradeKit_Epic, "@B_EpicLevel"}};
    // Upgrade kits are described by a level name instead of a number, so they return before the
    // value is looked up.
    if (const auto level = kitLevels.find(reward.RewardType); level != kitLevels.end()) {
        return Localization::Get(level->second);
    }
    const QString value = Grouped(reward.GetRewardValue());
    if (reward.RewardType == EITemType::TimeOrb) {
        return value + " " + Localization::Get("@I_Duration_Min_Short");
    }
    return reward.RewardType == EITemType::XPBoost ? value + "%" : value;
}

}  // namespace

void WindowDailyReward::Open() {
    GameWindow::Open();
    ScreenSystem::ShowDailyRewardBackground(true);
    GameWorldScreen::ShowAdButton(false);
    // Drops the selection of the last visit, so that an old day is not still marked while the hint
    // is showing.
    if (StampButton* previous = std::exchange(m_SelectedButton, {})) {
        previous->SetSelected(false);
    }
    m_HintLabel->SetKey(DailyRewards::IsRewardAvailable() ? "@I_LoginDailyForRewards"
                                                          : "@G_ComeBackTomorrow");
    // The hint has to come before the refresh, which may replace it with a day; in the other order
    // it would cover that day.
    ShowView(m_HintContainer);
    RefreshButtonStates();
}

void WindowDailyReward::CloseWindow() {
    ScreenSystem::ShowDailyRewardBackground(false);
    GameWindow::CloseWindow();
}

// OnDisable lifts this pause again, so the two calls must stay a pair.
void WindowDailyReward::OnEnable() {
    Pellarin::PauseUIBlockAndHighlight(true);
}

void WindowDailyReward::OnDisable() {
    Pellarin::PauseUIBlockAndHighlight(false);
}

/// Lets the claim button come to life when the wait ends while the player is looking at today's stamp.
void WindowDailyReward::OnFrame() {
    GameWindow::OnFrame();
    m_RewardCheckTimer -= FrameClock::Delta();
    if (m_RewardCheckTimer >= 0) {
        return;
    }
    m_RewardCheckTimer = 1;
    // ShowDay switches to the day view, so without the check on the container this repeat would
    // push away the hint or the claim animation.
    if (m_SelectedButton && m_ContainerDaySelected->IsActiveSelf()) {
        ShowDay(*m_SelectedButton);
    }
}

void WindowDailyReward::RefreshButtonStates() {
    m_MonthLabel->SetText(DailyRewards::GetCurrentMonthAsString());
    for (StampButton* stamp : m_StampButtonGrid->GetComponentsInChildren<StampButton>()) {
        const State state = StateOf(*stamp);
        stamp->SetState(state);
        // The last stamp never turns Stamped. After its claim it is CurrentDayLocked and is still
        // selected here, whereas an ordinary current day that is locked leaves the view as it is.
        const bool isEndlessToday = stamp->m_Day == DailyRewards::DAY_STAMPS && state != State::Locked;
        // With the screen reader, selecting today's stamp claims it, which is the player's own decision.
        if ((state == State::ReadyToStamp || isEndlessToday) && !IsScreenReaderOn()) {
            ShowDay(*stamp);
        }
    }
}

// The views are told apart by pointer, so showing one hides the other two; an object that is not
// in this list would hide all three.
void WindowDailyReward::ShowView(const SceneObject* view) const {
    for (SceneObject* each : {m_HintContainer, m_ContainerDaySelected, m_ContainerClaimAnimation}) {
        each->SetActive(each == view);
    }
}

void WindowDailyReward::ShowDay(StampButton& button) {
    // The old stamp is deselected before the new one is selected because both may be the same, as
    // in the repeat from OnFrame. The other order would leave that stamp unselected.
    if (StampButton* previous = std::exchange(m_SelectedButton, &button)) {
        previous->SetSelected(false);
    }
    button.SetSelected(true);
    ShowView(m_ContainerDaySelected);

    const DailyRewards::DailyRewardData reward = DailyRewards::GetRewardForDay(button.m_Day);
    const State state = StateOf(button);
    // The day's number is read from the stamp's own label, which SetState fills.
    // RefreshButtonStates therefore calls SetState on a stamp before it shows that day.
    m_HeaderDayLabel->SetText(state == State::Stamped
                                  ? UpperText("@I_Claimed")
                                  : UpperText("@G_Day") + " " + button.m_DayLabel->Text());
    m_RewardSprite->SetSpriteName(SpriteManager::GetSpriteName(reward.RewardType));
    m_RewardTitleLabel->SetText(QString::number(reward.RewardAmount) + "x " + reward.GetRewardName());
    m_RewardAmount->SetText(WorthOf(reward));
    m_RewardTextLabel->SetText(state == State::CurrentDayLocked ? Localization::Get("@G_ComeBackTomorrow")
                                                                : reward.GetRewardDescription(false));
    m_ClaimButtonLabel->SetText(UpperText(state == State::Stamped ? "@I_Claimed" : "@I_Claim"));
    m_ClaimButton->SetInteractable(state == State::ReadyToStamp);
}

void WindowDailyReward::StampButtonPressed(StampButton* button) {
    if (!button) {
        return;
    }
    // This comes first because ClaimButtonPressed takes no argument and works on the stamp
    // selected here.
    ShowDay(*button);
    if (!IsScreenReaderOn()) {
        return;
    }
    // With a screen reader one press both selects and acts: it claims a stamp that is ready, and
    // for the other states it says why nothing can be claimed.
    switch (StateOf(*button)) {
        case State::ReadyToStamp: ClaimButtonPressed(); break;
        case State::CurrentDayLocked:
            Announce(Localization::Get("@A_NextRewardReadyIn") + " " +
                     DailyRewards::FormatWait(DailyRewards::GetSecondsUntilRewardAvailable()));
            break;
        case State::Stamped: Announce(Localization::Get("@A_DailyRewardAlreadyClaimed")); break;
        default: Announce(Localization::Get("@A_DailyRewardNotYetReady"));
    }
}

void WindowDailyReward::ClaimButtonPressed() {
    // The state is asked again because the button's own setting is only as fresh as the last
    // ShowDay, and because StampButtonPressed calls this method directly.
    if (!m_SelectedButton || StateOf(*m_SelectedButton) != State::ReadyToStamp) {
        return;
    }
    if (!OnlineServices::IsLoggedIn()) {
        ShowConnectionError();
        return;
    }
    // Taken first, because the claim moves the card on and may select the next stamp.
    const DailyRewards::DailyRewardData reward = DailyRewards::GetRewardForDay(m_SelectedButton->m_Day);
    DailyRewards::ClaimTodaysReward();
    // This may bring up the day view, so it has to run before CelebrateClaim, which ends on the
    // claim view.
    RefreshButtonStates();

    if (reward.RewardType == EITemType::VirtualCurrencyBox) {
        GameAnalytics::LogEnergyCellEarningSource(reward.GetRewardValue(), "DailyReward");
    }
    GameManager::TrackItemGain(reward.RewardType, static_cast<int>(reward.RewardAmount));
    CelebrateClaim(reward);
}

void WindowDailyReward::CelebrateClaim(const DailyRewards::DailyRewardData& reward) const {
    m_RewardAnimTitle->SetText(reward.GetRewardName());
    m_RewardAnimAmount->SetText(QString::number(reward.RewardAmount) + "x");
    m_RewardAnimSprite->SetSpriteName(SpriteManager::GetSpriteName(reward.RewardType));
    // The texts and the sprite are set before this call because showing the container starts its
    // tweens.
    ShowView(m_ContainerClaimAnimation);
    m_UnlockFX->Play();
    Audio::Play("new_reward");
    Announce(Localization::Get("@A_DailyRewardClaimed"));
}
