/*
 * Fills a fixed list of rows with the mission's goals and lets the player turn the mission in once
 * all are reached. UpdateUIElements reads everything from the current MissionGoals, and
 * CompleteMission ends the mission and claims the rewards.
 */
#include "planet_ui/pages/buildings/BM_MissionProgress.h"

#include "planet_ui/BottomMenu.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/PlanetUiLog.h"
#include "planet_ui/pages/buildings/MissionGoalRow.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "progression/missions/MissionGoals.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"

void BM_MissionProgress::UpdateUIElements() {
    const MissionGoals* goals = GameWorld::Instance->GetMissionGoals();
    // Set before the null check, so that the button is also locked when there are no goals.
    m_CompleteButton->SetInteractable(goals && goals->AreAllMissionGoalsReached());
    if (!goals) {
        PLANET_UI_LOG.Error("Current Mission Goals are null");
        return;
    }
    for (int index = 0; index < std::ssize(m_MissionGoalInlays); ++index) {
        MissionGoalRow& row = *m_MissionGoalInlays[index];
        // Rows beyond the number of goals are hidden, and the test below keeps their index from
        // being used to ask for a goal. With 2 goals, rows 0 and 1 are filled.
        row.Object()->SetActive(index < goals->GetMissionGoalCount());
        if (row.Object()->IsActiveSelf()) {
            const float progress = goals->GetProgressAsFloat(index);
            row.m_MissionDescription->SetText(goals->GetMissionGoalDescription(index));
            row.m_ProgressDetailsLabel->SetText(goals->GetProgressAsString(index));
            MenuText::Speak(row.m_ProgressDetailsLabel, goals->GetSpokenProgress(index));
            row.m_CompletionPercentage->SetText(MenuText::Percent(progress, "0.0"));
            row.m_CompletionProgressbar->SetValue(progress);
            const QString stall = goals->GetStallReason(index);
            row.m_StallLabel->SetText(stall);
            // The line takes up room only while the goal has a reason to stall.
            row.m_StallLabel->SetActive(!stall.isEmpty());
        }
    }
}

void BM_MissionProgress::GoBack() {
    BottomMenu::GoToPage(EPageID::ColonyBase);
}

void BM_MissionProgress::CompleteMission() {
    TutorialSystem::EndAllHighlighting();
    // The mission is completed before its rewards are claimed.
    GameWorld::CompleteMission();
    GameWorldScreen::ClaimRewards();
}
