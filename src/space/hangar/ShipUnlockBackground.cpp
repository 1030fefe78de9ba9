/*
 * Holds the pieces of the ship presentation, which ColonyShipScreen plays in turn. SetShipToUnlock
 * comes first: it hides both texts, sets the name that ShowRewardText later plays, and spawns the
 * model in the blueprint material.
 */
#include "space/hangar/ShipUnlockBackground.h"

#include "platform/render/ParticleSystem.h"
#include "platform/widgets/AnimatedText.h"
#include "space/SpaceSupport.h"
#include "space/ship/ColonyShipData.h"
#include "space/ship/ColonyShipVisualization.h"

void ShipUnlockBackground::SetShipToUnlock(const ColonyShipData& ship) {
    m_HeaderText->SetActive(false);
    m_ShipNameText->SetActive(false);
    m_ShipNameText->SetText(ship.GetShipName());
    ColonyShipVisualization::Spawn(ship, m_ShipAttachPoint)->SetHullMaterial(m_BlueprintMaterial);
}

void ShipUnlockBackground::ShowHeaderText() {
    m_HeaderText->Play(space::Text("@S_NewShipUnlocked"));
}

void ShipUnlockBackground::ShowRewardText() {
    m_ShipNameText->Play();
}

void ShipUnlockBackground::ShowShipModel(bool show) {
    // Switches the attach point, so the ship below it goes with it.
    m_ShipAttachPoint->SetActive(show);
}

void ShipUnlockBackground::PlayUnlockFX() {
    m_UnlockFX->Play();
}
