#include "space/prospecting/AsteroidProspectingDisplay.h"

#include "space/prospecting/AsteroidProspecting.h"
#include "space/prospecting/ProspectingSlot.h"

void AsteroidProspectingDisplay::OnEnable() {
    instance = this;
}

void AsteroidProspectingDisplay::OnDisable() {
    if (instance == this) {
        instance.clear();
    }
}

void AsteroidProspectingDisplay::Init(AsteroidProspecting* prospecting) {
    m_AsteroidProspecting = prospecting;
    m_CompletedLabel->SetActive(false);
    ShowCloseButton(false);
}

void AsteroidProspectingDisplay::ShowReward(EITemType item) {
    if (m_NumItemsFound < m_Slots.size()) {
        m_Slots[m_NumItemsFound++]->Reveal(item);
    }
    m_CompletedLabel->SetActive(m_NumItemsFound == m_Slots.size());
}

void AsteroidProspectingDisplay::ShowCloseButton(bool show) {
    m_CloseButton->SetActive(show);
    m_HintLabel->SetActive(!show);
}

void AsteroidProspectingDisplay::BackToSpaceMap() {
    m_AsteroidProspecting->BackToSpaceMap();
}
