/*
 * Shows the running research with its reward and the player's energy cells, and enables the button
 * when they cover the cost. Open darkens the screen and Close undoes it, so each way out has to
 * pass through Close; going to the shop does so before the next window appears.
 */
#include "windows/offers/WindowAccelerate.h"

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/OnlineServices.h"
#include "platform/text/Log.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/research/ResearchManager.h"
#include "progression/research/ResearchTaskData.h"
#include "ui/ScreenSystem.h"
#include "windows/WindowSupport.h"

void WindowAccelerate::Open() {
    GameWindow::Open();
    ScreenSystem::DarkenScreen(true);

    const QString& taskID = SaveGame::saveGame->researchData->m_ActiveResearchID;
    // Without a research manager the task is null, and the two labels are emptied instead of
    // keeping old text.
    const ResearchTaskData* task = ResearchManager::instance
                                       ? ResearchManager::instance->GetResearchTaskDataForID(taskID, false)
                                       : nullptr;
    m_TaskNameLabel->SetText(task ? task->GetTaskDisplayName() : QString());
    m_RewardLabel->SetText(task ? task->GetRewardDescription() : QString());

    const quint32 cells = OnlineServices::GetVirtualCurrencyAmount();
    m_EnergyCellsLabel->SetText(WindowSupport::Grouped(cells));
    // Compares by value although one side is unsigned: a plain comparison would turn a negative
    // cost into a huge number. FastAndCheapMode enables the button at any balance.
    m_AccelerateButton->SetInteractable(std::cmp_greater_equal(cells, m_AccelerationCost) ||
                                        GameManager::FastAndCheapMode);
}

void WindowAccelerate::Close() {
    ScreenSystem::DarkenScreen(false);
    GameWindow::Close();
}

void WindowAccelerate::OnAccelerate() {
    Log("Research").Error("Acceleration disabled until Research Tree Rework");
}

void WindowAccelerate::OnGoToShop() {
    Close();
    ScreenSystem::ShowWindow(WindowId::Shop, true);
}
