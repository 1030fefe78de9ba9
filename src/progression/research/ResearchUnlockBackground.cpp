/*
 * Readies the reward backdrop with its header and looping effect hidden, then reveals each when
 * the unlock window reaches that step, so Init must come first.
 */
#include "progression/research/ResearchUnlockBackground.h"

#include "platform/widgets/AnimatedText.h"
#include "progression/SparkBurst.h"

void ResearchUnlockBackground::Init() const {
    m_HeaderText->SetKey("@R_ResearchCompleted");
    m_HeaderText->SetActive(false);
    m_IconLoopFX->SetActive(false);
}

void ResearchUnlockBackground::ShowHeaderText() const {
    m_HeaderText->Play();
}

void ResearchUnlockBackground::PlayUnlockFX() const {
    m_UnlockFX->Play();
    m_IconLoopFX->SetActive(true);
}
