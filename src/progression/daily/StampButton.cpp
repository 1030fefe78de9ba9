/*
 * Works out how one stamp stands from the card's progress and draws it. StateOf uses nothing but
 * its arguments, so a caller can ask for a state without changing the stamp, and SetState then
 * takes that result and looks up the day's reward again at every call.
 */
#include "progression/daily/StampButton.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/ProgressionSupport.h"
#include "progression/daily/DailyRewards.h"
#include "ui/SpriteManager.h"

using namespace progression;

// Days count from 0, so today's stamp is the one whose day equals the number of stamps: with 3
// stamps, days 0 to 2 are Stamped and day 3 is today's. The cap keeps the last stamp current from
// then on: with 28 stamps, day 25 is still today's and never becomes Stamped. A progress of -1
// matches no day, which leaves the whole card Locked.
StampButton::EStampState StampButton::StateOf(int day, int progress, bool canStamp) {
    const int today = std::min(progress, DailyRewards::DAY_STAMPS);
    if (day == today) {
        return canStamp ? EStampState::ReadyToStamp : EStampState::CurrentDayLocked;
    }
    return day < today ? EStampState::Stamped : EStampState::Locked;
}

void StampButton::SetState(EStampState newState) {
    const DailyRewards::DailyRewardData reward = DailyRewards::GetRewardForDay(m_Day);
    const bool isLast = m_Day == DailyRewards::DAY_STAMPS;
    const QString day = QString::number(m_Day + 1);
    // Labels count from 1: day 0 reads "1" and day 25 reads "26+".
    m_DayLabel->SetText(isLast ? day + "+" : day);
    m_RewardAmountLabel->SetText(Grouped(reward.RewardAmount) + "x");
    m_GenericSprite->SetSpriteName(SpriteManager::GetSpriteName(reward.RewardType));
    m_GenericSprite->SetColor(newState == EStampState::Stamped ? Qt::darkGray : Qt::white);
    m_Checkmark->SetActive(newState == EStampState::Stamped);
    m_GlowSprite->SetActive(newState == EStampState::ReadyToStamp);
    // Whether the day is claimed, today's or to come is seen from its mark and its glow, and heard here.
    const char* stateKey = newState == EStampState::Stamped        ? "@A_DailyRewardDayClaimed"
                           : newState == EStampState::ReadyToStamp ? "@A_DailyRewardDayToday"
                                                                   : "@A_DailyRewardDayToCome";
    ReaderOf(this).SetCustomText(UpperText("@A_DailyRewardDay") + " " + (isLast ? day + "+" : day) + ", " +
                                 Localization::Get(stateKey) + Localization::Get("@A_DailyRewardButtonDesc") +
                                 Grouped(reward.RewardAmount) + " " + reward.GetRewardNameForAmount());
}
