/*
 * Lights a connection once the task it starts from has been completed and claimed.
 */
#include "progression/research/ResearchLineConnector.h"

#include "progression/research/QuestButton.h"
#include "progression/research/ResearchManager.h"

bool ResearchLineConnector::IsConnectionEnabled() const {
    return ResearchManager::IsResearchTaskCompletedAndClaimed(m_FromButton->GetResearchTaskID());
}
