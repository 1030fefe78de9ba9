/*
 * Shows and changes the worker target of the building that BottomMenu currently holds. The slider,
 * the fill button and the shutdown button each change the building first and then have the page
 * read it back. Regular refreshes redraw only the labels; the bar is set on opening and after the
 * two buttons.
 */
#include "planet_ui/pages/products/BM_WorkerDistribution.h"

#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "world/GameWorld.h"

void BM_WorkerDistribution::Open() {
    BottomMenuPage::Open();
    ShowTarget(*BottomMenu::m_CurrentBuilding);
}

void BM_WorkerDistribution::UpdateUIElements() {
    const Building& building = *BottomMenu::m_CurrentBuilding;
    const QString workers = QString::number(building.m_WorkerCount);
    const QString places = QString::number(building.m_WorkerCapacity);
    // The building gives a fraction, so 0.25 becomes 25.
    const QString percent = NumberFormat::Format(building.GetCurrentWorkersAsPercentage() * 100, "0");
    // Decided by the target, not by the head count: with a target of zero the page reads as shut
    // down even if workers are still counted.
    const bool isShutDown = building.m_WorkerTarget <= 0;

    m_CurrentWorkerPercentage->SetText(
        isShutDown ? Localization::ToUpper(Localization::Get("@B_WorkersShutDown")) : percent + '%');
    m_CurrentWorkers->SetText(workers + " / " + places);
    for (Label* label : {m_CurrentWorkerPercentage, m_CurrentWorkers}) {
        label->SetColor(isShutDown ? Tint::Worse : Tint::Normal);
    }
    m_CurrentWorkerTargetCount->SetText(Localization::Get("@B_MaximumWorkers") + ' ' +
                                        QString::number(building.GetWorkerTargetCount()));
    MenuText::Speak(m_CurrentWorkers, MenuText::Fill(Localization::Plural("@A_Workers_AssignmentStatus",
                                                                          building.m_WorkerCapacity),
                                                     {{"777", percent}, {"888", workers}, {"999", places}}));
}

void BM_WorkerDistribution::ShowTarget(const Building& building) {
    // The bar only mirrors the target here. The silent setter keeps this from passing for a move
    // by the player, which would write the target back through OnSliderChanged.
    m_MaxWorkerBar->SetValueSilently(building.m_WorkerTarget);
    UpdateUIElements();
}

void BM_WorkerDistribution::OnSliderChanged() {
    BottomMenu::m_CurrentBuilding->SetWorkerTarget(m_MaxWorkerBar->Value());
    // The bar already stands where the player put it, so only the labels need a refresh.
    UpdateUIElements();
}

void BM_WorkerDistribution::OnFillBuilding() {
    GameWorld::Instance->ReassignWorkersToBuilding(BottomMenu::m_CurrentBuilding);
    ShowTarget(*BottomMenu::m_CurrentBuilding);
}

void BM_WorkerDistribution::OnShutDownBuilding() {
    BottomMenu::m_CurrentBuilding->SetWorkerTarget(0);
    ShowTarget(*BottomMenu::m_CurrentBuilding);
}
