/*
 * Shows the state of the mission's goals, one label and one mark for each, and the overall
 * progress in a bar. OnFrame refreshes it about once a second, and a change of language does so at
 * once. All the figures are read from MissionGoals on each refresh; what the bar itself remembers
 * is the timer and whether the glow is on.
 */
#include "planet_ui/hud/HudMissionBar.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "planet_ui/MenuText.h"
#include "platform/scene/FrameClock.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "progression/missions/MissionGoals.h"
#include "world/GameWorld.h"

namespace {

constexpr float REFRESH_INTERVAL = 1;

}  // namespace

void HudMissionBar::OnCreate() {
    Localization::onLocalizeListeners.Subscribe(this, &HudMissionBar::UpdateMissionProgress);
}

void HudMissionBar::OnFrame() {
    m_RewardCheckTimer -= FrameClock::Delta();
    if (m_RewardCheckTimer < 0) {
        UpdateMissionProgress();
    }
}

void HudMissionBar::UpdateMissionProgress() {
    const MissionGoals* goals = GameWorld::Instance ? GameWorld::Instance->GetMissionGoals() : nullptr;
    if (!goals) {
        return;
    }
    // The timer is reset only once goals are found. Without them it stays below zero, and OnFrame
    // tries again on the next frame.
    m_RewardCheckTimer = REFRESH_INTERVAL;
    for (int index = 0; index < std::ssize(m_GoalLabels); ++index) {
        Label& label = *m_GoalLabels[index];
        const bool exists = index < goals->GetMissionGoalCount();
        const bool isDone = exists && goals->GetProgressAsFloat(index) >= 1;
        // A goal that a building in trouble holds back is marked, and the mission page says why.
        const QString stall = exists ? goals->GetStallReason(index) : QString();
        label.SetActive(exists);
        // One sprite serves as checkmark and as warning, and a finished goal shows the checkmark
        // even if it has a stall reason. The list needs a mark for each label, since both are read
        // by the same index.
        m_MissionCheckmarks[index]->SetActive(isDone || !stall.isEmpty());
        m_MissionCheckmarks[index]->SetSpriteName(isDone ? "checkmark" : "icon_warning");
        if (exists) {
            label.SetText(goals->GetMissionGoalDescription(index));
            label.SetColor(isDone ? Tint::Better : Tint::Normal);
            const QString progress = goals->GetSpokenProgress(index);
            // The spoken text starts with the label's own, so the label has to be set first.
            MenuText::ReaderOf(&label).SetCustomText(label.Text() + ", " + progress +
                                                     (stall.isEmpty() ? QString() : ", " + stall));
        }
    }
    const float progress = goals->GetProgressOverallAsFloat();
    m_BottomBarGoalProgress->SetValue(progress);
    // The glow's old state tells whether the end has been announced, so it is tested before it is
    // set below. Otherwise the message would be lost or come again at each refresh.
    if (progress >= 1 && !m_MissionGoalGlow->IsActiveSelf()) {
        Ormlyn_AccessibilityManager::SayInTurn(Localization::Get("@G_MissionProgress") + ' ' +
                                               MenuText::Percent(1, "0"));
    }
    m_MissionGoalGlow->SetActive(progress >= 1);
}
