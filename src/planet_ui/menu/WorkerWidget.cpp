/*
 * Shows a building's staffing as a percentage and as a count out of its places, and hands the same
 * facts to the screen reader. Three flags, worked out first, choose the tints: shut down, empty
 * and full.
 */
#include "planet_ui/menu/WorkerWidget.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "planet_ui/MenuText.h"
#include "platform/widgets/Label.h"
#include "world/buildings/Building.h"

void WorkerWidget::ShowWorkers(const Building& building) {
    const int workers = building.m_WorkerCount;
    const int places = building.m_WorkerCapacity;
    // A target of zero means shut down, even while workers are still counted in the building.
    const bool isShutDown = building.GetWorkerTargetCount() == 0;
    const bool isEmpty = isShutDown || workers == 0;
    // Without the test for empty, a building with 0 workers and 0 places would pass as full. With
    // 5 of 10 the percentage takes Partial; with 10 of 10 it takes Better.
    const bool isFull = !isEmpty && workers >= places;
    const QColor& shortage = isEmpty ? Tint::Worse : Tint::Partial;

    m_WorkerSettingsPercentage->SetText(MenuText::Percent(MenuText::Share(workers, places)));
    m_WorkerSettingsPercentage->SetColor(isFull ? Tint::Better : shortage);
    // The count below its places is in plain yellow, a little brighter than the percentage's.
    const QColor countTint = isEmpty ? Tint::Worse : QColor(Qt::yellow);
    const QString count =
        MenuText::Colored(QString::number(workers), isFull || isShutDown ? Tint::Normal : countTint);
    m_WorkerSettingValues->SetText(MenuText::OutOf(count, QString::number(places), " / "));
    m_WorkerSettingValues->SetColor(isShutDown ? Tint::Worse : Tint::Normal);

    if (Ormlyn_AccessibilityManager::IsActive()) {
        const QString staffing = MenuText::Fill(
            Localization::Plural("@A_Workers_CurrentWorkers", places),
            {{"888", NumberFormat::Format(workers, "N0")}, {"999", NumberFormat::Format(places, "N0")}});
        MenuText::Speak(this, isShutDown ? Localization::Get("@A_Workers_ShutDown") : staffing);
        MenuText::ReaderOf(this).SetCustomHintText("@A_Workers_CurrentWorkersHint", true);
    }
}
