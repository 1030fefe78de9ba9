/*
 * Lists the commercial tasks with their duration and income, and starts the one that is picked.
 * Open fills the slots once per visit, scaling the income by the current building's level and
 * output. A pick goes to GameWorld rather than to that building, is saved, and leads back from the
 * page.
 */
#include "planet_ui/pages/products/BM_SelectCommercialTask.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/pages/products/UICommericalTaskSlot.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "progression/research/ResearchTreeScreen.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"

namespace {

constexpr int HOUR = 3600;

// Picks the shortest fitting form: 1800 seconds give 30 minutes, 7200 give 2 hours, and 5400,
// being neither under an hour nor a whole number of hours, goes to the research timer's format.
// Spoken menus get the long unit names.
QString DescribeDuration(int seconds) {
    const bool isSpoken = MenuText::IsSpoken();
    if (seconds < HOUR) {
        // A part of a minute reads as the plural in English ("1.5 minutes") and takes the form of 2 in the
        // Slavic languages, so a fraction counts as 2.
        const int count = seconds % 60 == 0 ? seconds / 60 : 2;
        return NumberFormat::Format(static_cast<float>(seconds) / 60, "0.#") + ' ' +
               Localization::Plural(isSpoken ? "@G_MinutesLong" : "@G_MinutesShort", count);
    }
    if (seconds % HOUR == 0) {
        return QString::number(seconds / HOUR) + ' ' +
               Localization::Plural(isSpoken ? "@A_Hours" : "@G_HoursShort", seconds / HOUR);
    }
    return ResearchTreeScreen::FormatResearchTimerAsString(seconds, false, false);
}

}  // namespace

void BM_SelectCommercialTask::Open() {
    BottomMenuPage::Open();
    const Building& complex = *BottomMenu::m_CurrentBuilding;
    const float scale =
        Database::GetProductionScaleFromBuildingLevel(complex.m_UpgradeLevel, complex.GetBuildingType()) *
        complex.GetOutputScale();
    for (int index = 0; index < std::ssize(m_TaskSlots); ++index) {
        // The slot's position is the task's index in the database. An index without a task falls
        // back to a default-constructed one instead of failing.
        const auto task = Database::GetCommercialTaskInfo(index).value_or(Database::CommercialTaskInfo());
        // Rounded last, after scaling: 10.4 per minute at a scale of 1.5 is 15.6 and reads 16,
        // whereas rounding first would give 15.
        const QString income = MenuText::Money(Ormlyn_AccessibilityManager::FormatNumberToCurrentLocale(
            RoundToInt(MenuText::PerMinute(task.CashPerTickOutput) * scale)));
        const UICommericalTaskSlot& slot = *m_TaskSlots[index];
        slot.m_DurationLabel->SetText(DescribeDuration(task.DurationInSeconds));
        slot.m_OutputPerMinLabel->SetText(
            MenuText::Rate(MenuText::Colored(income, scale > 1 ? Tint::Better : Tint::Normal)));
    }
}

// The save follows the activation so that it contains the new task. The tutorial is told last,
// when the page has already been asked to go back.
void BM_SelectCommercialTask::ActivateBuildingTask(int taskIndex) {
    GameWorld::Instance->ActivateCommercialCenterTask(taskIndex);
    GameManager::QuickSave();
    GoBack();
    BottomMenu::Instance->m_BoostFX->Send("play");
    TutorialSystem::OnCommercialTask_Picked();
}
