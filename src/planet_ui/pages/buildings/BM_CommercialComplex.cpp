/*
 * Shows the planet's running task and the cash that this complex makes from it. Open lays out the
 * menu around the page, and UpdateUIElements refreshes the texts and the ring's icon. Animate
 * moves the ring and its countdown between ticks. The task's index is shared through GameWorld,
 * while the time left and the output come from the complex itself.
 */
#include "planet_ui/pages/buildings/BM_CommercialComplex.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/menu/ProductionRing.h"
#include "planet_ui/popups/PopUpPool.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/SpriteManager.h"
#include "world/GameWorld.h"
#include "world/buildings/CommercialComplex.h"

void BM_CommercialComplex::Open() {
    BottomMenuPage::Open();
    BottomMenu::ShowRegionalProperties(true);
    BottomMenu::ShowUpgradeButtons(true);
    BottomMenu::ShowWorkerSettings(true);
    BottomMenu::ShowBoostSelectionContainer(true);
    // The icon is left empty here because UpdateTaskUI chooses it, according to whether a task is
    // running.
    BottomMenu::Ring().Show({}, ProductionRing::Role::Button);
}

void BM_CommercialComplex::UpdateUIElements() {
    const Building& complex = *BottomMenu::m_CurrentBuilding;
    UpdateTaskUI();
    BottomMenu::Ring().ShowProductionFX(complex.m_IsActivelyProducing);
    BottomMenu::Ring().SetOutputScale(complex.GetOutputScale());

    // The output of the last tick is scaled to a minute and rounded to a whole number before it is
    // formatted.
    const QString income = Ormlyn_AccessibilityManager::FormatNumberToCurrentLocale(
        RoundToInt(MenuText::PerMinute(complex.m_ProducedLastTick)));
    m_CashOutputLabel->SetText(MenuText::Rate(MenuText::Money(income)));
}

void BM_CommercialComplex::UpdateTaskUI() {
    const auto& complex = *BottomMenu::CurrentBuildingAs<CommercialComplex>();
    const bool hasTask = complex.HasActiveTask();
    m_SelectionText->SetActive(!hasTask);
    // The page's own error gives way when the menu already tells of a trouble, so that the player
    // is not told twice.
    m_NoTaskError->SetActive(!hasTask && !BottomMenu::IsTroubleTold());

    ProductionRing& ring = BottomMenu::Ring();
    ring.SetProductionCircleSprite(
        SpriteManager::GetSpriteName(hasTask ? EResourceType::Cash : EResourceType::None));
    if (!hasTask) {
        ring.SetSpokenText(Localization::Get("@G_SelectTask"));
        return;
    }
    // The time left is said with the contract that it belongs to.
    const int task = GameWorld::Instance->m_CommercialCenterActiveTaskIndex;
    // The index counts from 0 and the text keys from 1, so index 0 is read as "@B_Menu_Task1".
    ring.SetSpokenText(
        Localization::Get(QString("@B_Menu_Task%1").arg(task + 1)) + ", " +
        MenuText::SpokenRemaining(complex.GetRemainingTaskDuration() + ProductionRing::TIME_LABEL_LEAD));
}

void BM_CommercialComplex::Animate() {
    const auto& complex = *BottomMenu::CurrentBuildingAs<CommercialComplex>();
    const GameWorld& world = *GameWorld::Instance;
    ProductionRing& ring = BottomMenu::Ring();
    const auto task = Database::GetCommercialTaskInfo(world.m_CommercialCenterActiveTaskIndex);
    // With a task but no production the ring is empty and shows dashes; without a task it shows no
    // text at all.
    if (!task || !complex.m_IsActivelyProducing) {
        ring.SetProgress(0);
        ring.SetAmount(task ? "[b]- - -" : "");
        return;
    }
    // Takes off the part of the running tick that has passed. With 60 seconds left, halfway
    // through a tick of 10, 55 remain; of a task of 100 seconds the ring then shows 0.45. The
    // floor of zero keeps the ring from passing its end.
    const float remaining = std::max(
        complex.GetRemainingTaskDuration() - BottomMenu::GetTickProgress() * world.TickDurationInSeconds(),
        0.0f);
    ring.SetProgress(1 - MenuText::Share(remaining, task->DurationInSeconds));
    ring.SetAmount(Database::GetFormattedTimeStringMinSec(remaining + ProductionRing::TIME_LABEL_LEAD));
    // Reached only while the complex produces, so an idle one lets no pop-up rise.
    if (BottomMenu::IsTickComplete()) {
        PopUpPool::SpawnProductionPopUp(EResourceType::Cash, complex.m_LandscapeTile->GetPivotAttachPoint(),
                                        complex.m_ProducedLastTick);
    }
}
