/*
 * Keeps the figures at the top of the planet screen in step with the world. Refresh drives it:
 * money and population are rewritten when their flags ask for it, the time orb and the player
 * level on a repeating timer, and the virtual currency when its balance differs from the one last
 * written. Holding the rewards back delays money and virtual currency and leaves the other figures
 * running.
 */
#include "planet_ui/hud/HudStatusBar.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "online/OnlineServices.h"
#include "planet_ui/MenuText.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/daily/DailyRewards.h"
#include "world/GameWorld.h"

namespace {

constexpr float TIME_LABEL_INTERVAL = 0.5f;

}  // namespace

void HudStatusBar::OnCreate() {
    // A change of language raises the flag and writes nothing itself; the text follows in the next
    // Refresh that does not hold rewards.
    Localization::onLocalizeListeners.Subscribe(this, [this] { m_UpdateMoneyLabelNextFrame = true; });
}

void HudStatusBar::Refresh(bool holdRewards) {
    // The rates mean nothing before the first tick, so their flags stay up until the planet runs.
    const bool isTicking = GameWorld::Instance->IsTicking();
    // The flag is left alone while rewards are held, so a request made in that time is answered by
    // the first call that no longer holds them.
    if (m_UpdateMoneyLabelNextFrame && !holdRewards) {
        ShowMoney();
        m_UpdateMoneyLabelNextFrame = !isTicking;
    }
    if (m_UpdatePopulationLabelNextFrame) {
        ShowPopulation();
        m_UpdatePopulationLabelNextFrame = !isTicking;
    }
    m_UpdateTimeLabelsTimer -= FrameClock::Delta();
    if (m_UpdateTimeLabelsTimer <= 0) {
        // Set anew rather than added to, so one long frame causes one update and no series of late
        // ones. The timer starts below zero, which makes the very first Refresh write these
        // labels.
        m_UpdateTimeLabelsTimer = TIME_LABEL_INTERVAL;
        ShowTimeOrb();
        const QString level = QString::number(GameManager::GetPlayerLevelInfo().m_Level);
        m_PlayerLevel->SetText(level);
        // The space map's level button shows a waiting daily reward by a dot; here it is heard.
        const QString spoken = Localization::Get("@A_Hud_Level") + ' ' + level;
        MenuText::Speak(m_PlayerLevel, DailyRewards::IsRewardAvailable()
                                           ? spoken + ", " + Localization::Get("@A_DailyRewardWaiting")
                                           : spoken);
    }
    if (!holdRewards) {
        UpdateVirtualCurrencyDisplay();
    }
}

void HudStatusBar::UpdateVirtualCurrencyDisplay() {
    const quint32 balance = OnlineServices::GetVirtualCurrencyAmount();
    // The exchange stores the new balance and hands back the old one. Before the first call that
    // is an empty optional, which differs from every number, so even a balance of 0 gets written
    // once.
    if (std::exchange(m_VirtualCurrencyLast, balance) != balance) {
        m_VirtualCurrencyLabel->SetText(NumberFormat::Format(balance, "N0"));
    }
}

void HudStatusBar::ShowMoney() {
    m_MoneyLabel->SetText(GameWorld::GetMoneyAsString());
    if (!GameWorld::Instance->IsTicking()) {
        return;
    }
    const float perMinute =
        MenuText::PerMinute(GameWorld::Instance->GetProductionLastTick(EResourceType::Cash));
    const QString income =
        '+' + Ormlyn_AccessibilityManager::FormatNumberToCurrentLocale(RoundToInt<qint64>(perMinute));
    m_MoneyIncomeLabel->SetText(MenuText::TightRate(income));
}

void HudStatusBar::ShowPopulation() {
    const GameWorld& world = *GameWorld::Instance;
    m_PopulationLabel->SetText(NumberFormat::Format(world.m_CurrentColonistCount, "N0"));
    if (!world.IsTicking()) {
        return;
    }
    const float share = MenuText::Share(world.m_CurrentColonistCount, world.m_CurrentColonistCapacity);
    // The share is a fraction: 0.756 becomes 75.6 and is shown as 76%.
    m_PopulationPercentage->SetText(NumberFormat::Format(RoundToInt(share * 100), "N0") + '%');
    m_PopulationIdle->SetText(QString::number(world.m_CurrentColonistsUnemployed));
}

void HudStatusBar::ShowTimeOrb() {
    const GameWorld& world = *GameWorld::Instance;
    // Rounding comes before the split into minutes and seconds, so both parts stem from one whole
    // number: 119.6 becomes 120 and reads 02:00, where rounding the parts alone could give 01:60.
    // An inactive orb reads 00:00.
    const int seconds = world.TimeOrbActive() ? RoundToInt(world.m_OrbTimer) : 0;
    m_TimeOrbTimerLabel->SetText(NumberFormat::Format(seconds / 60, "00") + ':' +
                                 NumberFormat::Format(seconds % 60, "00"));
    if (MenuText::IsSpoken()) {
        const QString state = world.TimeOrbActive() ? MenuText::SpokenRemaining(world.m_OrbTimer)
                                                    : Localization::Get("@G_NotActive");
        MenuText::Speak(m_TimeOrbButton, Localization::Get("@I_Item_Name_TimeOrb") + ' ' + state);
    }
}
