/*
 * Fills the slots in the order in which items are found and swaps the hint for the close button.
 * Init has to run before BackToSpaceMap, which hands the request on to the scene given there.
 */
#include "space/prospecting/AsteroidProspectingDisplay.h"

#include "space/prospecting/AsteroidProspecting.h"
#include "space/prospecting/ProspectingSlot.h"

void AsteroidProspectingDisplay::OnEnable() {
    instance = this;
}

void AsteroidProspectingDisplay::OnDisable() {
    // Another display may have registered itself in the meantime, and its entry has to stay.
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
    // With five slots the first find goes to index 0 and is announced as 1 of 5. The fifth turns
    // the completed label on, and a sixth finds no slot and is dropped.
    if (m_NumItemsFound < m_Slots.size()) {
        const int place = static_cast<int>(m_NumItemsFound++);
        m_Slots[place]->Reveal(item, place + 1, static_cast<int>(m_Slots.size()));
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
