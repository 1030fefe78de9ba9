/*
 * Shows the state of the current research, or its remaining time, and marks when the player has
 * something to do.
 */
#include "space/hud/ResearchStatusLine.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "progression/research/ResearchManager.h"
#include "space/SpaceSupport.h"

using namespace space;

// Gives the two largest units: 125 seconds become 2 minutes 5 seconds, and 3725 become 1 hour 2
// minutes, dropping the rest. Hours don't roll over into days, so 90000 gives 25 hours. Below 1
// the text is empty, which hides the label.
QString ResearchStatusLine::FormatRemainingTime(int seconds) {
    if (seconds < 1) {
        return {};
    }
    const auto part = [](int amount, const char* shortUnit, const char* spokenUnit) {
        return QString("%1 %2 ").arg(amount).arg(
            Localization::Plural(Ormlyn_AccessibilityManager::IsEnabled() ? spokenUnit : shortUnit, amount));
    };
    const QString minutes = part(seconds / 60 % 60, "@G_MinutesShort", "@G_MinutesLong");
    return seconds < 3600 ? minutes + part(seconds % 60, "@G_SecondsShort", "@G_SecondsLong")
                          : part(seconds / 3600, "@G_HoursShort", "@A_Hours") + minutes;
}

void ResearchStatusLine::ShowHideResearchAttentionMarker() {
    const bool isIdle = !ResearchManager::HasActiveResearchTask();
    const bool isReady = ResearchManager::IsActiveTaskReadyToClaim();
    const bool needsPlayer = isReady || SaveGame::saveGame->researchData->m_ActiveResearchID.isEmpty();
    // No marker appears once all research is completed, since there is nothing left to start.
    m_ResearchAttentionMarker->SetActive(needsPlayer &&
                                         ResearchManager::GetNumberOfCompletedTasks() <
                                             ResearchManager::GetNumberOfAllResearchTaskData());

    // Idle is tested first, so the remaining time is asked for only while a task is running.
    const QString status = isIdle    ? UpperText("@R_NoTaskSet")
                           : isReady ? UpperText("@R_ReadyToClaim")
                                     : FormatRemainingTime(ResearchManager::GetActiveTaskRemainingTime());
    m_ResearchTimeRemainingLabel->SetText(status);
    m_ResearchTimeRemainingLabel->SetActive(!status.isEmpty());
}
